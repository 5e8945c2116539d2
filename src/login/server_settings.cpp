#include "login/server_settings.h"

#include "core/string_cipher.h"
#include "engine/log.h"
#include "engine/platform/device.h"
#include "login/json_text.h"
#include "support/files.h"

namespace quimbor::ServerSettings {
namespace {

using Settings = std::map<std::string, std::string>;

std::filesystem::path File() {
    return Device::DataFolder() / kFileName;
}

bool IsPlain(const std::string& name) {
    return name == "gameSaveUrl";
}

// None for a file that is not what enrolment wrote, or that was sealed under another pass phrase.
std::optional<Settings> Parse(const std::string& text) {
    const Json stored = ParseJson(text);
    if (!stored.is_object() || stored.empty()) return std::nullopt;
    Settings settings;
    try {
        for (const auto& [name, value] : stored.items()) {
            if (!value.is_string()) return std::nullopt;
            settings[name] =
                IsPlain(name) ? value.get<std::string>() : StringCipher::DecryptSimple(value.get<std::string>());
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return settings;
}

// Decrypting them all takes a while, and every request asks for some.
const std::optional<Settings>& ReadAll(const std::string& text) {
    static std::string read;
    static std::string passPhrase;
    static std::optional<Settings> settings;
    if (text != read || StringCipher::FixedPassPhrase() != passPhrase) {
        read = text;
        passPhrase = StringCipher::FixedPassPhrase();
        settings = Parse(text);
        if (!settings) Log::Error("{}", kDamaged);
    }
    return settings;
}

}  // namespace

std::string Get(const std::string& name) {
    try {
        if (!std::filesystem::exists(File())) return "";
        const auto& settings = ReadAll(ReadFile(File()));
        if (!settings) return "";
        const auto found = settings->find(name);
        if (found == settings->end()) throw std::runtime_error("it is missing");
        return found->second;
    } catch (const std::exception& error) {
        Log::Warning("Cannot read the setting {}: {}", name, error.what());
        return "";
    }
}

bool IsDamaged() {
    try {
        return std::filesystem::exists(File()) && !ReadAll(ReadFile(File()));
    } catch (const std::exception&) {
        return true;
    }
}

void Store(const std::map<std::string, std::string>& settings) {
    Json stored = Json::object();
    for (const auto& [name, value] : settings)
        stored[name] = IsPlain(name) ? value : StringCipher::EncryptSimple(value);
    WritePrivateFile(File(), stored.dump(2) + "\n");
}

}  // namespace quimbor::ServerSettings
