#include "engine/collision/collider.h"
#include "engine/text/rich_text.h"
#include "karaoke/simple_karaoke.h"
#include "players/player.h"

namespace quimbor {
namespace {

std::string TextOf(Ref<Node> holder) {
    return holder->Child("Text")->Get<ISimpleKaraokeTMP>()->Text();
}

// A good pupil puts a word in the empty gap that waits for it; a bad one in a gap that waits for another, while one
// takes it, and the right one when none does.
void PutAWordInItsGap(Pupil& pupil) {
    Ref<Node> row;
    for (const Ref<Node>& child : pupil.At("CompleteSentence")->Children()) {
        if (child->name.ends_with("Words") && child->ActiveSelf()) row = child;
    }
    if (!row) return;
    std::vector<Ref<Node>> empty, open;
    for (const Ref<Node>& gap : row->Children()) {
        if (!gap->name.starts_with("DropZone")) continue;
        if (!gap->Child("Text")->Get<RichText>()->visible) empty.push_back(gap);
        if (gap->Get<Collider>()->Enabled()) open.push_back(gap);
    }
    const auto gapFor = [&](const std::vector<Ref<Node>>& gaps, Ref<Node> piece, bool same) -> Ref<Node> {
        for (const Ref<Node>& gap : gaps) {
            if ((TextOf(gap) == TextOf(piece)) == same) return gap;
        }
        return nullptr;
    };
    std::vector<Ref<Node>> pieces = pupil.Touchable(row->Path().substr(row->Path().find("CompleteSentence")));
    std::erase_if(pieces, [](Ref<Node> piece) { return !piece->name.starts_with("Draggable"); });
    for (const bool right : {pupil.Good(), true}) {
        for (const Ref<Node>& piece : pieces) {
            if (const Ref<Node> gap = gapFor(right ? empty : open, piece, right)) return pupil.Drag(piece, gap);
        }
    }
}

const bool added[] = {
    AddPlayer({.slot = "W04R03A03", .turn = PutAWordInItsGap, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W04R03A07", .turn = PutAWordInItsGap, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W04R03A11", .turn = PutAWordInItsGap, .best = 16, .worst = 0}),
};

}  // namespace
}  // namespace quimbor
