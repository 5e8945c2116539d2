/*
 * Condenses a list of strings into one short SHA-256 digest.
 */
#include "content/build/job.h"

#include <fmt/ranges.h>
#include <openssl/evp.h>

namespace quimbor::content {

std::string Hash(std::initializer_list<std::string_view> parts) {
    constexpr size_t kBytesKept = 16;
    // Looked up once and kept, since fetching an algorithm is slow.
    static const EVP_MD* const kSha256 = EVP_MD_fetch(nullptr, "SHA256", nullptr);

    std::string message;
    // The length before each part keeps the borders: "ab", "c" becomes 2:ab1:c, but "a", "bc"
    // becomes 1:a2:bc.
    for (const std::string_view part : parts) message.append(std::to_string(part.size())).append(":").append(part);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    if (!EVP_Digest(message.data(), message.size(), digest.data(), nullptr, kSha256, nullptr)) {
        throw std::runtime_error("SHA-256 is not available");
    }
    // 16 bytes give 32 digits.
    return fmt::format("{:02x}", fmt::join(std::span(digest).first(kBytesKept), ""));
}

}  // namespace quimbor::content
