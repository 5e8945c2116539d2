#pragma once

#include <map>
#include <string>

// The results server's addresses and field names, which enrolment stores in the data folder. docs/server.md lists them.
namespace quimbor::ServerSettings {

// Empty on a device that is not enrolled.
std::string Get(const std::string& name);

// Replaces them all. Throws when they cannot be stored.
void Store(const std::map<std::string, std::string>& settings);

}  // namespace quimbor::ServerSettings
