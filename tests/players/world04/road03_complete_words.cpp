#include "engine/text/rich_text.h"
#include "karaoke/simple_karaoke.h"
#include "players/player.h"

namespace quimbor {
namespace {

std::string TextOf(Ref<Node> holder) {
    return holder->Child("Text")->Get<ISimpleKaraokeTMP>()->Text();
}

// The gap to fill is the first that still stands empty; the syllable that it waits for is its own, hidden.
void DragTheNextSyllable(Pupil& pupil) {
    Ref<Node> gap;
    for (const Ref<Node>& group : pupil.At("CompleteWord")->Children()) {
        if (!group->name.starts_with("DropZones") || !group->ActiveSelf()) continue;
        for (const Ref<Node>& zone : group->Children()) {
            if (!zone->Child("Text")->Get<RichText>()->visible) {
                gap = zone;
                break;
            }
        }
    }
    if (!gap) return;
    const std::string syllable = TextOf(gap);
    const auto fits = [&](Ref<Node> piece) { return TextOf(piece) == syllable; };
    if (const Ref<Node> piece = pupil.Choose(pupil.Touchable("CompleteWord/Draggables"), fits)) pupil.Drag(piece, gap);
}

const bool added[] = {
    AddPlayer({.slot = "W04R03A02", .turn = DragTheNextSyllable, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W04R03A06", .turn = DragTheNextSyllable, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W04R03A10", .turn = DragTheNextSyllable, .best = 16, .worst = 0}),
};

}  // namespace
}  // namespace quimbor
