#pragma once

#include <nlohmann/json.hpp>

#include "content/build/builder.h"
#include "content/source/project.h"

namespace quimbor::content {

// Reports the characters of the catalogue's prefabs and subtitles that their font lacks.
std::vector<std::string> CheckGlyphs(const Folders& folders);

// Has the game itself load every prefab and every key of its tables, through the program `driver`.
std::vector<std::string> CheckKeys(const std::filesystem::path& driver);

// Has the game itself play every slot well and badly, through the program `driver`: the texts that it showed while
// a clip said them (`spoken`), and the clips that each play started (`plays`).
nlohmann::json PlayEverySlot(const std::filesystem::path& driver, std::vector<std::string>& errors);

// Holds each text that the game showed while a clip said it to the clip's words, and spell-checks every Spanish text
// that is shown or said: content/, the game's code, and what the driver saw.
std::vector<std::string> CheckWording(const Folders& folders, const Project& project, const nlohmann::json& played);

// Reports a clip that a play started twice within a quarter of a second, which is heard as a doubled voice, unless
// the clip is marked `repeating`, as a wheel's ticks and footsteps are.
std::vector<std::string> CheckEchoes(const Project& project, const nlohmann::json& played);

// Reports two different words whose pictures in the catalogue are one image, unless one of them says why under
// `alike` (`alike: {micro: "Chile calls a bus a micro."}`). A word's pictures are those of the word list and those
// in a folder named Words or Dictionary; the same word in two folders may share one.
std::vector<std::string> CheckAlikePictures(const Folders& folders, const Project& project);

}  // namespace quimbor::content
