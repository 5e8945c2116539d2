#include "engine/platform/preferences_file.h"

#include "engine/log.h"
#include "engine/platform/preferences.h"
#include "support/secrets.h"

namespace quimbor {
namespace fs = std::filesystem;
namespace {

constexpr const char* kDamagedSuffix = ".damaged-";

const fs::path& Created(const fs::path& folder) {
    std::error_code reportedByLoading;
    fs::create_directories(folder, reportedByLoading);
    return folder;
}

}  // namespace

PreferencesFile::PreferencesFile(const fs::path& folder)
    : _file(folder / Preferences::kFileName), _lock(Created(folder)) {
    try {
        MendingDamage([this] { Read(); });
    } catch (const std::exception& error) {
        Log::Error("Cannot read {}: {}", _file.string(), error.what());
        // Values that were worked out without the stored ones must not replace them.
        _database.reset();
    }
}

PreferencesFile::~PreferencesFile() {
    Flush();
}

void PreferencesFile::Read() {
    // A rollback journal, unlike a write-ahead log, lets a read-only or full disk be read.
    _database.emplace(_file);
    _database->RunScript("PRAGMA journal_mode = TRUNCATE; PRAGMA synchronous = FULL");
    if (!_database->Query("SELECT 1 FROM sqlite_schema WHERE name = 'preferences'").Next()) return;
    Statement rows = _database->Query("SELECT key, value FROM preferences");
    while (rows.Next()) _values[rows.Text(0)] = rows.Text(1);
}

// Whatever is in hand, read before the damage or changed since, goes into the new file.
void PreferencesFile::StartAfresh() {
    const fs::path aside = _file.string() + kDamagedSuffix + RandomToken().substr(0, 8);
    _database.reset();
    fs::rename(_file, aside);
    Log::Error("{} is damaged; it is kept as {}", _file.string(), aside.string());
    _foundDamaged = true;
    // A journal left behind would be played into the new file.
    std::error_code noJournal;
    fs::rename(_file.string() + "-journal", aside.string() + "-journal", noJournal);
    Salvage(aside);
    Read();
    for (const auto& [key, value] : _values) _changed.insert(key);
}

// The damaged file's own index leads to more rows, such as those of a page after a damaged one; a value that cannot be
// reached so stays in the damaged file. A value changed or deleted since it was read is not brought back.
void PreferencesFile::Salvage(const fs::path& damaged) {
    std::optional<Database> database;
    std::vector<std::string> keys;
    try {
        database.emplace(damaged);
        Statement rows = database->Query("SELECT key FROM preferences INDEXED BY sqlite_autoindex_preferences_1");
        while (rows.Next()) keys.push_back(rows.Text(0));
    } catch (const DatabaseError&) {
    }
    for (const std::string& key : keys) {
        if (_values.contains(key) || _changed.contains(key)) continue;
        try {
            Statement row = database->Query("SELECT value FROM preferences WHERE key = ?", key);
            if (row.Next()) _values[key] = row.Text(0);
        } catch (const DatabaseError&) {
        }
    }
}

void PreferencesFile::MendingDamage(const std::function<void()>& work) {
    try {
        work();
    } catch (const DatabaseError& error) {
        if (!error.fileIsDamaged || IsInUseByAnother()) throw;
        StartAfresh();
        work();
    }
}

std::optional<std::string> PreferencesFile::Find(const std::string& key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? std::nullopt : std::optional(found->second);
}

void PreferencesFile::Set(const std::string& key, std::string value) {
    if (Find(key) == value) return;
    _values[key] = std::move(value);
    _changed.insert(key);
}

void PreferencesFile::Delete(const std::string& key) {
    if (_values.erase(key)) _changed.insert(key);
}

bool PreferencesFile::Flush() {
    try {
        if (!_changed.empty()) MendingDamage([this] { Write(); });
        return true;
    } catch (const std::exception& error) {
        Log::Error("Cannot save to {}: {}", _file.string(), error.what());
        return false;
    }
}

bool PreferencesFile::WasDamaged() const {
    std::error_code unreadable;
    for (const auto& entry : fs::directory_iterator(_file.parent_path(), unreadable)) {
        if (entry.path().filename().string().starts_with(_file.filename().string() + kDamagedSuffix)) return true;
    }
    return false;
}

bool PreferencesFile::CanStore() {
    if (!_changed.empty()) return Flush();
    try {
        if (IsInUseByAnother() || !_database) return false;
        MendingDamage([this] { TryWriting(); });
    } catch (const std::exception&) {
        return false;
    }
    // A new file in place of a damaged one is yet to get what was in hand.
    return Flush();
}

void PreferencesFile::TryWriting() {
    Transaction transaction(*_database);
    _database->RunScript(
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
        "REPLACE INTO preferences VALUES ('', ''); DELETE FROM preferences WHERE key = ''");
    transaction.Commit();
}

void PreferencesFile::Write() {
    if (IsInUseByAnother()) throw std::runtime_error("another copy of the game is using it");
    if (!_database) throw std::runtime_error("it could not be opened");
    Transaction transaction(*_database);
    _database->RunScript("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    for (const std::string& key : _changed) {
        if (const auto value = Find(key)) {
            _database->Run("REPLACE INTO preferences VALUES (?, ?)", key, *value);
        } else {
            _database->Run("DELETE FROM preferences WHERE key = ?", key);
        }
    }
    transaction.Commit();
    _changed.clear();
}

}  // namespace quimbor
