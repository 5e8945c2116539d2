#pragma once

#include <filesystem>
#include <string>

namespace quimbor {

// The preferences keys of the school's customer id and name.
inline const std::string kCustomerKey = "cliente";
inline const std::string kSchoolNameKey = "nombrecolegio";

// Joins the running engine's data folder to the school of an enrolment file, and gives the school's name.
// Throws std::runtime_error saying what is wrong.
std::string Enrol(const std::filesystem::path& enrolmentFile);

// `quimbor enrol FILE`, for when no engine runs: prints the outcome and gives the exit status.
int RunEnrolCommand(const std::filesystem::path& enrolmentFile, const std::filesystem::path& dataFolder);

}  // namespace quimbor
