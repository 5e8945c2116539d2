#pragma once

#include <map>
#include <string>

// The results server's addresses and field names, which enrolment stores in the data folder. docs/server.md lists them.
namespace quimbor::ServerSettings {

inline constexpr const char* kFileName = "settings.json";
inline constexpr const char* kDamaged = "settings.json is damaged: enrol the device again";

// Empty on a device that is not enrolled, or whose settings are damaged.
std::string Get(const std::string& name);
// Whether the file is there but cannot be read, so that the device is offline until it is enrolled again.
bool IsDamaged();

// Replaces them all. Throws when they cannot be stored.
void Store(const std::map<std::string, std::string>& settings);

}  // namespace quimbor::ServerSettings
