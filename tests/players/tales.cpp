#include "players/player.h"
#include "templates/stories/tale_swipe.h"

namespace quimbor {
namespace {

bool TaleAwaitsHer(Pupil& pupil) {
    if (pupil.State() == IBaseGameLogic::WAIT_FOR_USER) return true;
    return pupil.State() == IBaseGameLogic::GAME && pupil.Activity<TaleSwipe>()->PageAtRest();
}

// A tale has no mistakes: a bad pupil only picks another option.
void ListenToTheTale(Pupil& pupil) {
    const std::vector<Ref<Node>> options = pupil.Touchable("Intro");
    if (!options.empty()) return pupil.Tap(pupil.Good() ? options.front() : options.back());

    const Ref<Node> next = pupil.At("NextButton");
    if (next->Get<Button>()->Enabled()) return pupil.Tap(next);
    pupil.Swipe({200, -50}, {-200, -50});
}

bool AddTale(std::string slot) {
    return AddPlayer(
        {.slot = slot, .turn = ListenToTheTale, .best = 16, .worst = 16, .isTurn = TaleAwaitsHer, .patience = 20});
}

const bool added = AddTale("W01R01A00") && AddTale("W02R01A00") && AddTale("W03R01A00");

// The bus tale of the city.
const bool busTale = AddTale("W05R01A00");

}  // namespace
}  // namespace quimbor
