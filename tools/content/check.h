#pragma once

#include "content/build/builder.h"

namespace quimbor::content {

// Reports the characters of the catalogue's prefabs and subtitles that their font lacks.
std::vector<std::string> CheckGlyphs(const Folders& folders);

// Has the game itself load every prefab and every key of its tables, through the program `driver`.
std::vector<std::string> CheckKeys(const std::filesystem::path& driver);

// Holds each text that the game shows while a clip says it to the clip's words, and spell-checks every Spanish text
// that is shown or said: content/, the game's code, and what the driver saw.
std::vector<std::string> CheckWording(const Folders& folders, const std::filesystem::path& driver);

}  // namespace quimbor::content
