#pragma once

#include "content/build/builder.h"

namespace quimbor::content {

// Writes a PNG that shows, with their names, the pictures and video shots of a folder (and of those below it) or of
// one source file. Returns the mistakes that kept some off it.
std::vector<std::string> WriteSheet(const Folders& folders, const std::string& subject,
                                    const std::filesystem::path& file);

}  // namespace quimbor::content
