/*
 * Taps one card a turn, judging it by whether its sprite has one of four animal names; even the
 * worst pupil is expected to make 8.
 */
#include "players/player.h"

namespace quimbor {
namespace {

void PickTheTaleAnimal(Pupil& pupil) {
    const auto wasInTheTale = [](Ref<Node> card) {
        return Utils::ArrayContains(Strings{"cat", "dog", "donkey", "rooster"}, card->Get<Sprite>()->Name());
    };
    pupil.Tap(pupil.Choose(pupil.Touchable("CharactersButtons"), wasInTheTale));
}

const bool added = AddPlayer({.slot = "W02R01A01", .turn = PickTheTaleAnimal, .best = 16, .worst = 8});

}  // namespace
}  // namespace quimbor
