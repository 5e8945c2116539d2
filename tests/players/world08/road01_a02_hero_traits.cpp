#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "players/player.h"

namespace quimbor {
namespace {

// The pupil knows the ducks' tale: the hero, and what each of its pictures shows of the ducks. Both conclusions
// beside the last picture have their right word among these two.
const std::map<std::string, std::set<std::string>, std::less<>> kTraitsOfPicture{
    {"relato6", {"trabajador"}}, {"relato3", {"irresponsable"}},           {"relato5", {"violento"}},
    {"relato4", {"envidioso"}},  {"relato9", {"solidario", "rencorosos"}},
};

void TellTheTraits(Pupil& pupil) {
    if (const std::vector<Ref<Node>> ducks = pupil.Touchable("IntroContainer/DuckSelection"); !ducks.empty()) {
        pupil.Tap(pupil.Choose(ducks, [](Ref<Node> duck) { return duck->name == "Vovaroza"; }));
        return;
    }
    const auto traits = kTraitsOfPicture.find(pupil.At("Frame/SpriteImage")->Get<Sprite>()->Name());
    if (traits == kTraitsOfPicture.end()) return;
    const Ref<Node> card = pupil.Choose(pupil.Touchable("Drags"), [&](Ref<Node> card) {
        return traits->second.contains(card->Child(0)->Get<RichText>()->text);
    });
    if (card) pupil.Drag(card, pupil.At("TextRectangle"));
}

const bool added = AddPlayer({.slot = "W08R01A02", .turn = TellTheTraits, .best = 16, .worst = 0});

}  // namespace
}  // namespace quimbor
