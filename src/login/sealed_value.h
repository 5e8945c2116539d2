#pragma once

#include <optional>
#include <string>

namespace quimbor {

// How a pass phrase is made of the installation's fixed one and a device identifier.
struct Seal {
    // The device identifier, then the fixed pass phrase.
    static Seal DeviceBound();

    std::string before;
    std::string after;
};

// The text of an encrypted preference: empty when it is missing or blank, none when it cannot be decrypted.
std::optional<std::string> ReadSealed(const std::string& key, const Seal& seal);
// Sets it without flushing. False, with a logged error, when it cannot be encrypted.
bool WriteSealed(const std::string& key, const std::string& text, const Seal& seal);

}  // namespace quimbor
