#include "karaoke/simple_karaoke.h"
#include "players/player.h"
#include "worlds/world03/road01/a02_fill_the_tale.h"

namespace quimbor {
namespace {

// She reads the sentence, and drags the card of its missing word into the blank; a bad pupil drags another card.
void FillTheGap(Pupil& pupil) {
    const Ref<W03R01A02> activity = pupil.Activity<W03R01A02>();
    const std::string cards = "Cuento_" + std::to_string(activity->Variant());
    const auto fits = [&](Ref<Node> card) {
        return card->Child(0)->Get<ISimpleKaraokeTMP>()->Text() == activity->Current().word;
    };
    std::vector<Ref<Node>> options = pupil.Touchable(cards);
    std::erase_if(options, [](Ref<Node> option) { return option->name.find("Palabra") == std::string::npos; });
    pupil.Drag(pupil.Choose(options, fits), activity->Current().Zone());
}

const bool added = AddPlayer({.slot = "W03R01A02", .turn = FillTheGap, .best = 16, .worst = 0});

}  // namespace
}  // namespace quimbor
