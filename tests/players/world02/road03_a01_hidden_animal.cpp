/*
 * Plays a two-part activity from one picture: while the magnifying glass is active the answer is
 * the animal, and afterwards it is the animal's body covering. Both answers become a button sprite
 * name with the prefix "btn_", so one test serves both parts.
 */
#include "players/player.h"

namespace quimbor {
namespace {

std::string CoverOf(const std::string& animal) {
    // Just the exceptions are listed; every other animal counts as furry, so a new one without fur
    // needs an entry here.
    const StringMap notFurry = {{"duck", "feathers"}, {"hen", "feathers"}, {"fish", "scales"},
                                {"snake", "scales"},  {"dolphin", "skin"}, {"elephant", "skin"}};
    return notFurry.contains(animal) ? notFurry.at(animal) : "fur";
}

void FindTheAnimal(Pupil& pupil) {
    const std::string picture = pupil.At("Frame/Veil/Peephole/AnimalSpriteMono")->Get<Sprite>()->Name();
    // Keeps what stands before the first underscore, so "duck_mono" gives "duck"; with no
    // underscore, find returns npos and the whole name is kept.
    const std::string animal = picture.substr(0, picture.find('_'));
    const bool searching = pupil.At("MagGlasss")->Active();
    const std::string answer = "btn_" + (searching ? animal : CoverOf(animal));
    const auto isRight = [&](Ref<Node> button) { return button->Child("Sprite")->Get<Sprite>()->Name() == answer; };
    const std::vector<Ref<Node>> buttons = pupil.Touchable("Buttons");
    if (pupil.Good() || !searching) {
        if (searching) pupil.Swipe(pupil.At("MagGlasss")->Position(), {-120, -110});
        return pupil.Tap(pupil.Choose(buttons, isRight));
    }

    // A wrong animal can be tried for ever, so a bad pupil tries just one.
    pupil.Tap(pupil.Choose(buttons, isRight));
    pupil.WaitUntil([&] { return pupil.State() == IBaseGameLogic::GAME; }, 10);
    // Here the right button is looked up directly, because Choose would give a bad pupil a wrong
    // one again.
    pupil.Tap(*std::ranges::find_if(buttons, isRight));
}

const bool added = AddPlayer({.slot = "W02R03A01", .turn = FindTheAnimal, .best = 16, .worst = 0});

}  // namespace
}  // namespace quimbor
