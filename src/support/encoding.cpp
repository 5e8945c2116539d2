/*
 * Turns bytes into Base64, hexadecimal and percent-encoded text, and reads Base64 back, leaving
 * the Base64 blocks themselves to OpenSSL.
 */
#include "support/encoding.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <stdexcept>

namespace quimbor {
namespace {

const unsigned char* Unsigned(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Writable(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

bool IsAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    // Each group of up to three bytes gives four digits, and EVP_EncodeBlock adds a closing zero
    // byte. Four bytes need (4 + 2) / 3 * 4 + 1 = 9, cut below to the 8 that the call returns.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Writable(text), Unsigned(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    // For a text of nothing but "=", the search gives npos, and npos + 1 wraps to 0, so that
    // digits is empty.
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    const size_t padding = text.size() - digits.size();
    const auto isDigit = [](char c) { return IsAsciiLetterOrDigit(c) || c == '+' || c == '/'; };
    if (text.size() % 4 != 0 || padding > 2 || !std::ranges::all_of(digits, isDigit)) {
        throw std::invalid_argument("the text is not Base64");
    }
    std::string bytes(text.size() / 4 * 3, '\0');
    if (!text.empty()) EVP_DecodeBlock(Writable(bytes), Unsigned(text), static_cast<int>(text.size()));
    // EVP_DecodeBlock counts padding as zero bytes: "QQ==" decodes to three, of which one is kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const bool unreserved = IsAsciiLetterOrDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
        // Goes byte by byte, so "ñ" becomes "%C3%B1".
        encoded += unreserved ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

}  // namespace quimbor
