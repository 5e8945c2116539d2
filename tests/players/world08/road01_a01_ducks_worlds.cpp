#include "players/player.h"

namespace quimbor {
namespace {

// Things 1 to 4 are Vovaroza's, 5 to 8 Vaduvoze's.
bool IsVovarozas(Ref<Node> thing) {
    return thing->name < "Drag_5";
}

// A good pupil carries each thing left on the tray to its own duck's world, a bad one to the other; with the tray
// empty she presses the paw.
void FillTheDucksWorlds(Pupil& pupil) {
    const std::vector<Ref<Node>> tray = pupil.Touchable("ActivityObject/DragContainer");
    if (tray.empty()) return pupil.Tap(pupil.At("ActivityObject/PawButton"));
    const Ref<Node> thing = tray.front();
    const bool toHers = IsVovarozas(thing) == pupil.Good();
    pupil.Drag(thing, pupil.At(toHers ? "ActivityObject/VovarozaDrop" : "ActivityObject/VaduvozeDrop"));
}

const bool added = AddPlayer({.slot = "W08R01A01", .turn = FillTheDucksWorlds, .best = 16, .worst = 0});

}  // namespace
}  // namespace quimbor
