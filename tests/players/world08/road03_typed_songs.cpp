#include "players/player.h"
#include "players/typed_answers.h"

namespace quimbor {

namespace {

// She hears the song out before the next button, then types each box's word and answers it with the paw.
void SingAndType(Pupil& pupil) {
    if (pupil.State() == IBaseGameLogic::GAME) return AnswerTheOpenBox(pupil, pupil.At("Paw"));
    const Ref<Node> next = pupil.At("NextButton");
    if (next->Active()) pupil.Tap(next);
}

bool MayAct(Pupil& pupil) {
    using enum Globals::ACTIVITY_STATES;
    const auto state = pupil.State();
    return state == GAME || (state == AUDIO_VO && pupil.At("NextButton")->Active());
}

const bool added[] = {
    AddPlayer({.slot = "W08R03A03CH", .turn = SingAndType, .best = 16, .worst = 0, .isTurn = MayAct, .patience = 30}),
    AddPlayer({.slot = "W08R03A07", .turn = SingAndType, .best = 16, .worst = 0, .isTurn = MayAct, .patience = 30}),
    AddPlayer({.slot = "W08R03A11", .turn = SingAndType, .best = 16, .worst = 0, .isTurn = MayAct, .patience = 30}),
};

}  // namespace
}  // namespace quimbor
