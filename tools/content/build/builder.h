#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quimbor::content {

struct Folders {
    std::filesystem::path root;  // holds content/ and node_modules/
    std::filesystem::path catalogue;
    std::filesystem::path cache;

    std::filesystem::path Fonts() const { return catalogue / "fonts"; }
};

struct BuildReport {
    size_t updated = 0;  // assets
    std::vector<std::string> errors;
};

// Brings the catalogue in line with content/. A mistake in one asset does not stop the others.
BuildReport Build(const Folders& folders);

}  // namespace quimbor::content
