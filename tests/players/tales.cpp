#include "players/tales.h"

#include "templates/stories/tale_swipe.h"

namespace quimbor {

bool TaleAwaitsHer(Pupil& pupil) {
    if (pupil.State() == IBaseGameLogic::WAIT_FOR_USER) return true;
    return pupil.State() == IBaseGameLogic::GAME && pupil.Activity<TaleSwipe>()->PageAtRest();
}

namespace {

// What she may choose under "Intro": the options themselves, or the paws with which some tales keep one.
std::vector<Ref<Node>> Options(Pupil& pupil) {
    std::vector<Ref<Node>> options = pupil.Touchable("Intro");
    for (const Ref<Node>& option : pupil.At("Intro")->Children()) {
        for (const Ref<Node>& part : pupil.Touchable("Intro/" + option->name)) {
            if (part->name == "Button") options.push_back(part);
        }
    }
    return options;
}

}  // namespace

// A tale has no mistakes: a bad pupil only picks another option.
void ListenToTheTale(Pupil& pupil) {
    const std::vector<Ref<Node>> options = Options(pupil);
    if (!options.empty()) return pupil.Tap(pupil.Good() ? options.front() : options.back());

    const Ref<Node> next = pupil.At("NextButton");
    if (next->Get<Button>()->Enabled()) return pupil.Tap(next);
    pupil.Swipe({200, -50}, {-200, -50});
}

bool AddTale(std::string slot) {
    return AddPlayer(
        {.slot = slot, .turn = ListenToTheTale, .best = 16, .worst = 16, .isTurn = TaleAwaitsHer, .patience = 20});
}

}  // namespace quimbor
