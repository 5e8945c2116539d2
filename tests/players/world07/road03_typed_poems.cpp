#include "players/player.h"
#include "players/typed_answers.h"

namespace quimbor {

namespace {

// She hears the poem out before the next button, types each box's word, and at the end of the umbrella poem taps
// the next button again.
void CompleteThePoem(Pupil& pupil) {
    if (pupil.State() == IBaseGameLogic::GAME) return AnswerTheOpenBox(pupil, pupil.At("Paw"));
    const Ref<Node> next = pupil.At("NextButton");
    if (next->Active()) pupil.Tap(next);
}

bool MayAct(Pupil& pupil) {
    using enum Globals::ACTIVITY_STATES;
    const auto state = pupil.State();
    return state == GAME || ((state == AUDIO_VO || state == WAIT_FOR_USER) && pupil.At("NextButton")->Active());
}

const bool added[] = {
    AddPlayer({.slot = "W07R03A11", .turn = CompleteThePoem, .best = 16, .worst = 0, .isTurn = MayAct, .patience = 30}),
    AddPlayer(
        {.slot = "W07R03A03P", .turn = CompleteThePoem, .best = 16, .worst = 0, .isTurn = MayAct, .patience = 30}),
};

}  // namespace
}  // namespace quimbor
