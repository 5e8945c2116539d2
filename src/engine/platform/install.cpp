/*
 * Finds the catalogue from the executable's real path, so the working directory does not matter.
 */
#include "engine/platform/install.h"

namespace quimbor {
namespace fs = std::filesystem;

fs::path FindCatalogue() {
    // For /opt/game/bin/quimbor the prefix is /opt/game; the installed layout is tried before the
    // build's.
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    for (const char* place : {"share/quimbor/catalogue", "catalogue"}) {
        if (fs::is_directory(prefix / place)) return prefix / place;
    }
    throw std::runtime_error("there is no asset catalogue in " + prefix.string() + "; scripts/build makes it");
}

}  // namespace quimbor
