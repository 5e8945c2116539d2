#include "login/server_settings.h"

#include "core/string_cipher.h"
#include "engine/log.h"
#include "engine/platform/device.h"
#include "login/json_text.h"
#include "support/files.h"

namespace quimbor::ServerSettings {
namespace {

std::filesystem::path File() {
    return Device::DataFolder() / "settings.json";
}

bool IsPlain(const std::string& name) {
    return name == "gameSaveUrl";
}

}  // namespace

std::string Get(const std::string& name) {
    try {
        if (!std::filesystem::exists(File())) return "";
        const auto stored = TextOf(ParseJson(ReadFile(File())), name);
        if (!stored) throw std::runtime_error("it is missing");
        return IsPlain(name) ? *stored : StringCipher::DecryptSimple(*stored);
    } catch (const std::exception& error) {
        Log::Warning("Cannot read the setting {}: {}", name, error.what());
        return "";
    }
}

void Store(const std::map<std::string, std::string>& settings) {
    Json stored = Json::object();
    for (const auto& [name, value] : settings)
        stored[name] = IsPlain(name) ? value : StringCipher::EncryptSimple(value);
    WritePrivateFile(File(), stored.dump(2) + "\n");
}

}  // namespace quimbor::ServerSettings
