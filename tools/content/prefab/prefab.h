#pragma once

#include "content/source/project.h"

namespace quimbor::content {

// The JSON of a .prefab file: the entry with all its templates, loops and parameters worked out.
std::string ExpandPrefab(const Entry& entry, const Project& project);

// The same for each entry of the `prefabs` in a YAML text, by its key ("Prefabs/Test/Card" for `Card` in the folder
// "Test"). Tests that link `content_source` write their scenes inline with it.
std::vector<std::pair<std::string, std::string>> ExpandPrefabs(const std::string& yaml, const std::string& folder = "");

}  // namespace quimbor::content
