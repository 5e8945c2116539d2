#pragma once

#include <filesystem>
#include <string>

#include "server/store.h"

// The commands that set a school up. Each does all of its work or throws std::runtime_error and does none.
namespace quimbor {

// `address` is where the school's devices reach this server.
void AddSchool(Store& store, const std::string& name, const std::string& address,
               const std::filesystem::path& enrolmentFile);

// Gives the number of pupils in the CSV text.
size_t ImportPupils(Store& store, const std::string& schoolName, std::string_view csv);

void SetLatestVersion(Store& store, const Release& release);

}  // namespace quimbor
