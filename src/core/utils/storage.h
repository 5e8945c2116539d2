#pragma once

#include <filesystem>
#include <vector>

namespace quimbor::Utils {

// The folders under which the pupil's own pictures may be saved, the best first. On a computer there is one: the
// engine's pictures folder, which the game takes from the user's settings. None when the user has no home.
std::vector<std::filesystem::path> GetPlatformFilesDirs();
// The first of them.
std::filesystem::path GetPlatformFilesDir();
// A computer has no permission to ask for: a folder that cannot be written shows when the file is saved.
inline bool WritePermission() {
    return true;
}

}  // namespace quimbor::Utils
