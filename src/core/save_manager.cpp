/*
 * Ties one pupil's record in memory to its text in the preferences. Creating or loading first sets
 * the user name, then adopts a record, which also fixes the storage key that later saves write to.
 * Asking about another name changes the user name but not that key. The older pupil list is a
 * separate, encrypted entry that is only read here.
 */
#include "core/save_manager.h"

#include <nlohmann/json.hpp>

#include "core/string_cipher.h"
#include "core/utils/collections.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "support/unicode.h"

namespace quimbor {
namespace {

using Json = nlohmann::ordered_json;
using Names = std::vector<std::string>;

const std::string kNamesKey = "saveFilesNames";
const std::string kPupilListKey = "udata";

std::string StorageKey(std::string_view userName) {
    return fmt::format("{}.save", userName);
}

void SetDamagedAside(const std::string& key) {
    Log::Warning("\"{}\" is damaged: it is kept aside and started anew", key);
    Preferences::SetAside(key);
}

Names RegisteredNames() {
    try {
        // A missing entry reads as an empty list; text that is not a list of strings throws and is
        // set aside.
        return Json::parse(Preferences::GetString(kNamesKey, "[]")).get<Names>();
    } catch (const Json::exception&) {
        SetDamagedAside(kNamesKey);
        return {};
    }
}

}  // namespace

bool SaveManager::CreateNewSaveFile(std::string_view userName) {
    _userName = ToLower(userName);
    Names names = RegisteredNames();
    // A registered name ends the call here, with whatever record was loaded before still loaded.
    if (Utils::ArrayContains(names, _userName)) return false;
    names.push_back(_userName);
    Preferences::SetString(kNamesKey, Json(names).dump());

    if (Preferences::HasKey(StorageKey(_userName))) {
        // The name was missing from the list although its record exists. Only the list is written,
        // and the record is neither loaded nor changed.
        Preferences::Flush();
        return false;
    }
    Adopt(Save());
    SaveData();
    return true;
}

bool SaveManager::LoadData(std::string_view userName) {
    _userName = ToLower(userName);
    const std::string key = StorageKey(_userName);
    const std::optional<Save> stored = Save::FromJson(Preferences::GetString(key));
    // No record under the key just means a new pupil; only text that is there but cannot be read
    // counts as damaged.
    if (!stored && Preferences::HasKey(key)) SetDamagedAside(key);
    Adopt(stored.value_or(Save()));
    return stored.has_value();
}

void SaveManager::SaveData() {
    const auto now = std::chrono::floor<std::chrono::seconds>(Time::Calendar().time_since_epoch());
    // Throws while no record is loaded, before anything is written.
    Edit().lastSave = std::max<int64_t>(Record().lastSave, now.count());
    Preferences::SetString(_storageKey, Record().ToJson());
    Preferences::Flush();
}

void SaveManager::DeleteSaveFile(std::string_view fileName) {
    // A name with a folder in it could reach outside the data folder.
    if (const std::filesystem::path file = StorageKey(fileName); !file.has_parent_path()) {
        // A file that does not exist, or cannot be removed, does not stop the reset below.
        std::error_code ignored;
        std::filesystem::remove(Device::DataFolder() / file, ignored);
    }
    if (!Preferences::HasKey(StorageKey(_userName))) return;
    Adopt(Save());
    SaveData();
}

std::optional<Names> SaveManager::GetSaveFilesNames() const {
    const std::string stored = Preferences::GetString(kPupilListKey);
    if (stored.empty()) return std::nullopt;
    try {
        const auto flatOnly = [](int depth, Json::parse_event_t, Json&) {
            // The members of a flat object are at depth 1, so whatever stands inside a nested list
            // or object is at depth 2 and makes the result none.
            if (depth > 1) throw std::range_error("it is not the older form");
            return true;
        };
        const Json pupils = Json::parse(StringCipher::DecryptLocal(stored), flatOnly);
        Names names;
        for (const auto& [name, hash] : pupils.get_ref<const Json::object_t&>()) names.push_back(name);
        return names;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool SaveManager::RequestSaveDataCheck(std::string_view userName) {
    _userName = ToLower(userName);
    return Utils::ArrayContains(GetSaveFilesNames().value_or(Names()), _userName);
}

const Save& SaveManager::Record() const {
    if (!_save) throw std::logic_error("no pupil's progress is loaded");
    return *_save;
}

Save& SaveManager::Edit() {
    // Going through Record keeps its check for a loaded record. The cast is allowed because this
    // method can only be called on a manager that is not const.
    return const_cast<Save&>(Record());
}

void SaveManager::Adopt(Save save) {
    _save.emplace(std::move(save));
    // Taken from the current user name, so callers must set that first.
    _storageKey = StorageKey(_userName);
}

}  // namespace quimbor
