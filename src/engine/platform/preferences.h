#pragma once

#include <string>

// The texts that the game keeps between runs, by key, in the engine's data folder. A change is sure to outlive a crash
// or a power cut only after a flush. None of these throws: a full or read-only disk is a logged error.
namespace quimbor::Preferences {

inline constexpr const char* kFileName = "preferences.db";

bool HasKey(const std::string& key);
std::string GetString(const std::string& key, const std::string& whenMissing = "");
void SetString(const std::string& key, std::string value);
void DeleteKey(const std::string& key);
// Moves a value that cannot be used to `key` + ".damaged" (or ".damaged2", and so on), so that it is never lost.
void SetAside(const std::string& key);

// Stores every change since the last flush, all or none. True once they are on the disk.
bool Flush();
// Whether a change would reach the disk now: false on a full or read-only one.
bool CanStore();

// Whether the file of preferences has ever been found damaged and set aside, with what it held.
bool WasDamaged();
// Whether that happened on this run, as the file was opened or written.
bool FoundDamaged();

// Another copy of the game had the data folder first. This one can save nothing, and should not go on.
bool IsInUseByAnother();

}  // namespace quimbor::Preferences
