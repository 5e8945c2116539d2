#include "players/player.h"
#include "widgets/scroll_list.h"

namespace quimbor {
namespace {

// Presses the paw if the word in front suits her, and otherwise rolls the drum on by one.
void WorkTheMachine(Pupil& pupil) {
    const Ref<IScrollList> drum = pupil.At("Machine/Window/Words")->Get<IScrollList>();
    if (drum->motion) return;
    const bool right = drum->centerElement()->name == "CorrectWord";
    if (right == pupil.Good()) return pupil.Tap(pupil.At("Machine/PawButton"));

    const Vec2 middle = drum->node->Position();
    pupil.Swipe(middle - Vec2(0, 50), middle + Vec2(0, 50), 1);
}

const bool added = AddPlayer({.slot = "W01R01A03", .turn = WorkTheMachine, .best = 16, .worst = 0});

// The machine of opposites.
const bool antonyms = AddPlayer({.slot = "W07R01A02", .turn = WorkTheMachine, .best = 16, .worst = 0});

}  // namespace
}  // namespace quimbor
