#include "engine/render/sprite.h"
#include "players/player.h"

namespace quimbor {
namespace {

// She taps the worker who meets the need in the picture, whose name begins the picture's; a bad pupil taps another.
void TapTheWorker(Pupil& pupil) {
    const std::string need = pupil.At("Frame/Obj")->Get<Sprite>()->Name();
    if (!need.ends_with("C1")) return;
    const std::string worker = need.substr(0, need.size() - 2);
    pupil.Tap(pupil.Choose(pupil.Touchable("Buttons"),
                           [&](Ref<Node> button) { return button->Get<Sprite>()->Name() == worker; }));
}

const bool added = AddPlayer({.slot = "W06R02A03", .turn = TapTheWorker, .best = 16, .worst = 0});

}  // namespace
}  // namespace quimbor
