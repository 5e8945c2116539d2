#include "login/sealed_value.h"

#include "core/string_cipher.h"
#include "engine/log.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "support/unicode.h"

namespace quimbor {
namespace {

std::string PassPhrase(const Seal& seal) {
    return seal.before + StringCipher::FixedPassPhrase() + seal.after;
}

}  // namespace

Seal Seal::DeviceBound() {
    return {.before = Device::Identifier()};
}

std::optional<std::string> ReadSealed(const std::string& key, const Seal& seal) {
    const std::string stored = Preferences::GetString(key);
    if (IsBlank(stored)) return "";
    try {
        return StringCipher::Decrypt(stored, PassPhrase(seal));
    } catch (const std::exception& error) {
        Log::Warning("ERROR  Prefs -> {}, {}", key, error.what());
        return std::nullopt;
    }
}

bool WriteSealed(const std::string& key, const std::string& text, const Seal& seal) {
    try {
        Preferences::SetString(key, StringCipher::Encrypt(text, PassPhrase(seal)));
        return true;
    } catch (const std::exception& error) {
        Log::Error("Cannot store {}: {}", key, error.what());
        return false;
    }
}

}  // namespace quimbor
