#include "players/player.h"

namespace quimbor {
namespace {

// Trail n leads to material n.
const Strings kMaterials{"clavos",   "desatornillador", "letrero",  "maderas",
                         "martillo", "pintura",         "serrucho", "taladro"};

// A good pupil taps the start of the trail to the material that Quimbor asks for; a bad one the trail beside it.
void FollowATrail(Pupil& pupil) {
    const auto asked = std::ranges::find_if(
        kMaterials, [&](const std::string& m) { return pupil.Instruction().find(m) != std::string::npos; });
    if (asked == kMaterials.end()) return;
    const long path = (asked - kMaterials.begin() + (pupil.Good() ? 0 : 1)) % 8;
    pupil.Tap(pupil.At("Buttons/Button" + std::to_string(path)));
}

const bool added = AddPlayer({.slot = "W05R02A03", .turn = FollowATrail, .best = 16, .worst = 0});

}  // namespace
}  // namespace quimbor
