/*
 * Registers the players of four vowel games. Three use shared turns; the fourth is played here, by
 * looking up the shown picture's vowels and dragging the card with just that text.
 */
#include "engine/text/rich_text.h"
#include "players/letters/vowels.h"

namespace quimbor {
namespace {

void DragAllTheVowels(Pupil& pupil) {
    // Order and repeats count, since the card's whole text is compared: "spider" needs "aaa", not
    // "a". A picture without an entry makes the lookup throw.
    static const StringMap kVowelsByPicture = {{"quimbor", "uio"}, {"bread", "a"}, {"cat", "ao"},  {"chair", "ia"},
                                               {"igloo", "iu"},    {"moon", "ua"}, {"pine", "io"}, {"sheep", "oea"},
                                               {"spider", "aaa"},  {"sun", "o"}};
    const std::string vowels = kVowelsByPicture.at(pupil.At("ObjectsTexts/Object")->Get<Sprite>()->Name());
    const auto fits = [&](Ref<Node> card) { return card->Get<RichText>()->PlainText() == vowels; };
    pupil.Drag(pupil.Choose(pupil.Touchable("Draggables"), fits), pupil.At("ObjectsTexts/Text"));
}

// As array elements all four calls are made, whatever each returns; a chain of && would stop at
// the first false.
const bool added[] = {
    AddPlayer({.slot = "W02R02A01", .turn = PressTheSameVowel, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W02R02A02", .turn = SayWhetherItHasTheVowel, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W02R02A03", .turn = DragTheFirstVowel, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W02R02A04", .turn = DragAllTheVowels, .best = 16, .worst = 0}),
};

}  // namespace
}  // namespace quimbor
