/*
 * Makes random tokens, digests and derived keys with OpenSSL, and bcrypt password hashes with the
 * crypt library. RandomBytes feeds both the tokens and the salts. Hashing and verifying share
 * Crypt: one gives it a fresh setting, the other the stored hash.
 */
#include "support/secrets.h"

#include <crypt.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <stdexcept>

#include "support/encoding.h"

namespace quimbor {
namespace {

// A password is one of a dozen animals, so a higher cost would protect nothing; it would only keep a class waiting.
constexpr unsigned long kBcryptCost = 8;
// Compared as text, which orders costs rightly because bcrypt writes them with two digits: "08" is
// below "14".
constexpr std::string_view kHighestCost = "14";
// Seven characters of prefix and cost, 22 of salt and 31 of digest.
constexpr size_t kHashLength = 60;

std::optional<std::string> Crypt(const std::string& password, const char* setting) {
    // The C string would end at the zero byte, and all passwords with the same beginning would
    // match.
    if (password.find('\0') != std::string::npos) return std::nullopt;
    const auto workspace = std::make_unique<crypt_data>();
    const char* hash = crypt_rn(password.c_str(), setting, workspace.get(), sizeof(crypt_data));
    return hash ? std::optional<std::string>(hash) : std::nullopt;
}

}  // namespace

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw std::runtime_error("the secure random source failed");
    }
    return bytes;
}

std::string RandomToken() {
    // 32 bytes give 64 hexadecimal digits.
    return ToHex(RandomBytes(32));
}

std::string Sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
           reinterpret_cast<unsigned char*>(digest.data()));
    return ToHex(digest);
}

std::string DeriveKey(std::string_view passPhrase, std::string_view salt, int iterations, size_t size) {
    std::string key(size, '\0');
    const int derived =
        PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()),
                               reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                               iterations, static_cast<int>(size), reinterpret_cast<unsigned char*>(key.data()));
    if (derived != 1) throw std::runtime_error("cannot derive a key");
    return key;
}

std::string HashPassword(const std::string& password) {
    // Bcrypt takes a salt of 128 bits, which is 16 bytes.
    const std::string salt = RandomBytes(16);
    char buffer[CRYPT_GENSALT_OUTPUT_SIZE];
    const char* setting =
        crypt_gensalt_rn("$2b$", kBcryptCost, salt.data(), static_cast<int>(salt.size()), buffer, sizeof buffer);
    const auto hash = setting ? Crypt(password, setting) : std::nullopt;
    if (!hash) throw std::runtime_error("cannot hash the password");
    return *hash;
}

bool VerifyPassword(const std::string& password, const std::string& hash) {
    // A hash reads "$2b$08$...", where 08 is its cost.
    if (hash.size() != kHashLength || !hash.starts_with("$2") || hash.substr(4, 2) > kHighestCost) return false;
    // The hash starts with its own version, cost and salt, so it serves whole as the setting that
    // repeats the computation.
    const auto computed = Crypt(password, hash.c_str());
    // The length is checked first to keep the comparison within bounds; CRYPTO_memcmp then takes
    // the same time wherever the bytes differ.
    return computed && computed->size() == kHashLength &&
           CRYPTO_memcmp(computed->data(), hash.data(), kHashLength) == 0;
}

}  // namespace quimbor
