/*
 * Works a rolling drum of words, one action a turn: it does nothing while the drum moves, and
 * otherwise presses the paw or swipes the drum on. The element in the centre decides which.
 */
#include "players/word_machine.h"

#include "widgets/scroll_list.h"

namespace quimbor {
namespace {

void WorkTheMachine(Pupil& pupil) {
    const Ref<IScrollList> drum = pupil.At("Machine/Window/Words")->Get<IScrollList>();
    if (drum->motion) return;
    const bool right = drum->centerElement()->name == "CorrectWord";
    // Equal flags mean press: a right word for a good pupil, or a wrong word for a bad one.
    if (right == pupil.Good()) return pupil.Tap(pupil.At("Machine/PawButton"));

    const Vec2 middle = drum->node->Position();
    pupil.Swipe(middle - Vec2(0, 50), middle + Vec2(0, 50), 1);
}

}  // namespace

bool AddWordMachine(std::string slot) {
    return AddPlayer({.slot = std::move(slot), .turn = WorkTheMachine, .best = 16, .worst = 0});
}

}  // namespace quimbor
