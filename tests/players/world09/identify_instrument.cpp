/*
 * Plays the same instrument game in three slots, with the game's state steering both halves of the
 * player. IsTurn says when she can act, holding her back outside a question until the arrow of
 * that state is awake, and NameTheInstrument then chooses her tap by the same state, so the two
 * must agree on which arrow belongs to which state.
 */
#include "templates/words/identify_instrument.h"

#include "players/player.h"

namespace quimbor {
namespace {

bool Awake(Ref<Node> arrow) {
    return arrow && arrow->Active() && arrow->Get<Button>()->Enabled() && arrow->Get<Sprite>()->visible;
}

Ref<Node> IntroArrow(Pupil& pupil) {
    return pupil.At("IntroNextButton");
}
Ref<Node> NextArrow(Pupil& pupil) {
    return pupil.At("CornerColorButtons/CenterSprites/NextButton");
}

// She ends the introduction and each turn by the arrow; in a turn she taps the instrument she heard, a bad pupil
// another.
void NameTheInstrument(Pupil& pupil) {
    if (pupil.State() == IBaseGameLogic::WAIT_FOR_USER) return pupil.Tap(IntroArrow(pupil));
    // IsTurn lets only CORRECT and ERROR through to here.
    if (pupil.State() != IBaseGameLogic::GAME) return pupil.Tap(NextArrow(pupil));
    const Ref<IdentifyInstrument> game = pupil.Activity<IdentifyInstrument>();
    std::vector<Ref<Node>> options;
    for (const Ref<Node>& option : pupil.At("CornerColorButtons/Buttons")->Children()) {
        if (option->Active()) options.push_back(option->Child("Collider"));
    }
    pupil.Tap(pupil.Choose(options, [&](Ref<Node> option) {
        // An option is the Collider child of its button, so the button's place among its siblings
        // is the index into Options().
        return game->Options().at(option->Parent()->SiblingIndex()) == game->CurrentInstrument();
    }));
}

bool IsTurn(Pupil& pupil) {
    switch (pupil.State()) {
        case IBaseGameLogic::GAME: return true;
        case IBaseGameLogic::WAIT_FOR_USER: return Awake(IntroArrow(pupil));
        case IBaseGameLogic::CORRECT:
        case IBaseGameLogic::ERROR: return Awake(NextArrow(pupil));
        default: return false;
    }
}

const bool added = [] {
    for (const char* slot : {"W09R01A02", "W09R02A02", "W09R03A02"}) {
        AddPlayer({.slot = slot, .turn = NameTheInstrument, .best = 16, .worst = 0, .isTurn = IsTurn});
    }
    return true;
}();

}  // namespace
}  // namespace quimbor
