#pragma once

#include <filesystem>
#include <vector>

namespace quimbor::Utils {

// The folders under which the pupil's own pictures may be saved, the best first. On a computer that is the data folder.
std::vector<std::filesystem::path> GetPlatformFilesDirs();
// The first of them.
std::filesystem::path GetPlatformFilesDir();
// A computer has no permission to ask for: a folder that cannot be written shows when the file is saved.
inline bool WritePermission() {
    return true;
}

}  // namespace quimbor::Utils
