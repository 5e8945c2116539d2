#include "karaoke/simple_karaoke.h"
#include "players/player.h"
#include "worlds/world05/road01/a03_missing_phrase.h"

namespace quimbor {
namespace {

// She listens to the sentence and its three phrases, and drags the one that completes it into the gap; a bad pupil
// drags one that does not.
void CompleteTheSentence(Pupil& pupil) {
    const Ref<W05R01A03> activity = pupil.Activity<W05R01A03>();
    const Ref<Node> gap = pupil.At("TextRectangle/Text")->Get<ISimpleKaraokeTMPSpriteDropZone>()->GetDropZone(0);
    if (!gap || !gap->Active()) return;
    const RPW05R01A03 table;
    const int right = table.correctIndexes.at(activity->CurrentSentence());
    const std::vector<Ref<Node>> cards = pupil.Touchable("Drags");
    const auto holdsTheAnswer = [&](Ref<Node> card) {
        return card->Child("Text")->Get<ISimpleKaraokeTMP>()->Text() == table.options.at(right);
    };
    pupil.Drag(pupil.Choose(cards, holdsTheAnswer), gap);
}

// She waits until the sentence and its three phrases have been read, when the paw comes back.
bool AllIsRead(Pupil& pupil) {
    return pupil.State() == IBaseGameLogic::GAME && pupil.Activity()->MenuBarGetter()->QuibButtonState();
}

const bool added =
    AddPlayer({.slot = "W05R01A03", .turn = CompleteTheSentence, .best = 16, .worst = 0, .isTurn = AllIsRead});

}  // namespace
}  // namespace quimbor
