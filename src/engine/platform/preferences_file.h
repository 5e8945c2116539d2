#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/platform/folder_lock.h"
#include "support/database.h"

namespace quimbor {

// Texts by key, kept in an SQLite file in the data folder. Changes stay in memory until a flush stores them all or
// none. Trouble with the disk is logged and never thrown: the changes then wait for the next flush. A file found
// damaged, on opening or on writing, is kept aside, and a new one gets all that could be read and all that changed
// since.
class PreferencesFile {
public:
    explicit PreferencesFile(const std::filesystem::path& folder);
    ~PreferencesFile();

    std::optional<std::string> Find(const std::string& key) const;
    void Set(const std::string& key, std::string value);
    void Delete(const std::string& key);
    // True once everything is on the disk.
    bool Flush();
    // Whether a change would reach the disk now. Writes, and leaves no trace.
    bool CanStore();

    // Whether a damaged file has been set aside in the folder, on this run or an earlier one.
    bool WasDamaged() const;
    // Whether this run found the file damaged, on opening it or on writing to it.
    bool FoundDamaged() const { return _foundDamaged; }

    // Another copy of the game had the folder first, so this one reads but never writes.
    bool IsInUseByAnother() const { return _lock.IsHeldByAnother(); }

private:
    void Read();
    // Keeps the damaged file aside and goes on with a new one, holding all that could be read.
    void StartAfresh();
    // Takes in what can still be read of a damaged file.
    void Salvage(const std::filesystem::path& damaged);
    // Runs `work`, and once more on a new file if it finds this one damaged.
    void MendingDamage(const std::function<void()>& work);
    void Write();
    // Writes and leaves no trace.
    void TryWriting();

    std::filesystem::path _file;
    FolderLock _lock;
    std::optional<Database> _database;
    std::map<std::string, std::string> _values;
    std::set<std::string> _changed;
    bool _foundDamaged = false;
};

}  // namespace quimbor
