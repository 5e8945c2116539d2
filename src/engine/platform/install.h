#pragma once

#include <filesystem>

namespace quimbor {

// The asset catalogue that belongs to the running program: ../catalogue in a build, ../share/quimbor/catalogue once
// installed. Throws when it is in neither place.
std::filesystem::path FindCatalogue();

}  // namespace quimbor
