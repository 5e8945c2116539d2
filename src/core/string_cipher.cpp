/*
 * Encrypts text with a key derived from a pass phrase and packs everything needed to decrypt it,
 * except that phrase, into one Base64 string. The simple and local variants differ only in the
 * phrase they pass on. Both rest on a secret kept in a file, which is read on each use and made
 * when it is missing or damaged.
 */
#include "core/string_cipher.h"

#include <mcrypt.h>

#include "engine/log.h"
#include "engine/platform/device.h"
#include "support/encoding.h"
#include "support/files.h"
#include "support/secrets.h"
#include "support/unicode.h"

namespace quimbor::StringCipher {
namespace {

constexpr size_t Keysize = 256;
// Nothing in the stored form records this number, so changing it makes earlier texts unreadable.
constexpr int DerivationIterations = 1000;
// 256 bits are 32 bytes, the size of the key, the cipher block, the salt, the vector and the
// stored secret alike.
constexpr size_t kBlock = Keysize / 8;

using Direction = int (*)(MCRYPT, void*, int);

// The library works in place on writable buffers, so the texts are taken by value and the result
// is the changed copy.
std::string Rijndael(Direction direction, std::string blocks, std::string key, std::string vector) {
    char algorithm[] = MCRYPT_RIJNDAEL_256;
    char mode[] = MCRYPT_CBC;
    const std::unique_ptr<CRYPT_STREAM, int (*)(MCRYPT)> cipher(mcrypt_module_open(algorithm, nullptr, mode, nullptr),
                                                                mcrypt_module_close);
    if (!cipher || mcrypt_generic_init(cipher.get(), key.data(), kBlock, vector.data()) < 0) {
        throw std::runtime_error("cannot set the cipher up");
    }
    const int failed = direction(cipher.get(), blocks.data(), static_cast<int>(blocks.size()));
    // Runs before the result is checked, so that a failure also releases the cipher's buffers.
    mcrypt_generic_deinit(cipher.get());
    if (failed) throw std::runtime_error("the cipher failed");
    return blocks;
}

std::string Padded(std::string_view text) {
    // A text of 5 bytes gets 27 bytes of value 27. One of 32 bytes gets a whole extra block, so
    // the last byte always tells the padding's length.
    const size_t padding = kBlock - text.size() % kBlock;
    return std::string(text).append(padding, static_cast<char>(padding));
}

// One wrong pass phrase in 256 happens to leave good padding; the rest of its text then gives it away.
std::string Unpadded(const std::string& blocks) {
    const size_t padding = static_cast<unsigned char>(blocks.back());
    // The limit keeps the subtraction from wrapping when the last byte is large. For a last byte
    // of 200, 32 bytes come off, and padding the rest again ends in 32, not 200, so the comparison
    // fails.
    std::string text = blocks.substr(0, blocks.size() - std::min(padding, kBlock));
    if (Padded(text) != blocks || !IsValidUtf8(text)) {
        throw std::runtime_error("the stored text is damaged or has another pass phrase");
    }
    return text;
}

std::string Key(std::string_view passPhrase, std::string_view salt) {
    return DeriveKey(passPhrase, salt, DerivationIterations, kBlock);
}

std::string DeviceBoundPassPhrase() {
    // If either part changes, texts sealed with EncryptLocal can no longer be read.
    return Device::Identifier() + FixedPassPhrase();
}

}  // namespace

std::string Encrypt(std::string_view plainText, std::string_view passPhrase) {
    // A new salt and vector for each call make the same text come out differently each time. They
    // are stored in front because decryption needs both: 5 bytes of text become 96 bytes, or 128
    // Base64 characters.
    const std::string salt = Generate256BitsOfRandomEntropy();
    const std::string vector = Generate256BitsOfRandomEntropy();
    return ToBase64(salt + vector + Rijndael(mcrypt_generic, Padded(plainText), Key(passPhrase, salt), vector));
}

std::string Decrypt(std::string_view cipherText, std::string_view passPhrase) {
    const std::string bytes = FromBase64(cipherText);
    // Salt, vector and at least one block of text make three blocks; even an empty text has a full
    // block of padding.
    if (bytes.size() < 3 * kBlock || bytes.size() % kBlock != 0)
        throw std::runtime_error("the stored text is cut short");
    const std::string salt = bytes.substr(0, kBlock);
    const std::string vector = bytes.substr(kBlock, kBlock);
    return Unpadded(Rijndael(mdecrypt_generic, bytes.substr(2 * kBlock), Key(passPhrase, salt), vector));
}

std::string EncryptSimple(std::string_view plainText) {
    return Encrypt(plainText, FixedPassPhrase());
}

std::string DecryptSimple(std::string_view cipherText) {
    return Decrypt(cipherText, FixedPassPhrase());
}

std::string EncryptLocal(std::string_view plainText) {
    return Encrypt(plainText, DeviceBoundPassPhrase());
}

std::string DecryptLocal(std::string_view cipherText) {
    return Decrypt(cipherText, DeviceBoundPassPhrase());
}

std::string Generate256BitsOfRandomEntropy() {
    return RandomBytes(kBlock);
}

std::optional<std::string> ReadPassPhrase(const std::filesystem::path& file) {
    const std::string line = ReadFile(file);
    try {
        // Only the first line counts, and a missing line break is accepted. Text that is not
        // Base64, or does not give exactly 32 bytes, yields none.
        std::string bytes = FromBase64(line.substr(0, line.find('\n')));
        if (bytes.size() == kBlock) return bytes;
    } catch (const std::invalid_argument&) {
    }
    return std::nullopt;
}

// What was sealed under a damaged pass phrase is lost already; a new one lets the game store again.
std::string Bytes() {
    const std::filesystem::path file = Device::DataFolder() / "pass-phrase";
    if (std::filesystem::exists(file)) {
        if (auto bytes = ReadPassPhrase(file)) return std::move(*bytes);
        // The random part gives each damaged file a name of its own, so an earlier one is not
        // replaced.
        const std::filesystem::path aside = file.string() + ".damaged-" + RandomToken().substr(0, 8);
        Log::Error("{} is damaged; it is kept as {}, and a new one is made", file.string(), aside.string());
        // Must come before the new file is written under the same name. If it fails it throws, and
        // the damaged file stays where it was.
        std::filesystem::rename(file, aside);
    }
    std::string bytes = Generate256BitsOfRandomEntropy();
    WritePrivateFile(file, ToBase64(bytes) + "\n");
    return bytes;
}

std::string FixedPassPhrase() {
    // The phrase is the 44-character text, not the 32 raw bytes; keys derived from the bytes would
    // not open stored texts.
    return ToBase64(Bytes());
}

}  // namespace quimbor::StringCipher
