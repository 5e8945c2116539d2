/*
 * Plays two boards on which pieces are dragged into gaps, matching both by their text. A gap holds
 * its expected text from the start and merely hides it, so the label's visibility tells whether
 * the gap is filled and its content tells what belongs there. Each turn makes at most one drag and
 * reads the board anew.
 */
#include "players/word_boards.h"

#include "engine/collision/collider.h"
#include "engine/text/rich_text.h"
#include "karaoke/simple_karaoke.h"

namespace quimbor {
namespace {

std::string TextOf(Ref<Node> holder) {
    return holder->Child("Text")->Get<ISimpleKaraokeTMP>()->Text();
}

}  // namespace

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
    // Choose may come back with nothing, and then the turn passes without a drag.
    if (const Ref<Node> piece = pupil.Choose(pupil.Touchable("CompleteWord/Draggables"), fits)) pupil.Drag(piece, gap);
}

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
        // The two lists differ in their test: hidden text marks a gap still to be filled, an
        // enabled collider one that can be hit. A wrong word needs only the latter.
        if (gap->Get<Collider>()->Enabled()) open.push_back(gap);
    }
    // With same set it looks for the gap with the piece's own text, without it for the first gap
    // with a different one.
    const auto gapFor = [&](const std::vector<Ref<Node>>& gaps, Ref<Node> piece, bool same) -> Ref<Node> {
        for (const Ref<Node>& gap : gaps) {
            if ((TextOf(gap) == TextOf(piece)) == same) return gap;
        }
        return nullptr;
    };
    // The full path is cut to begin at the board's name, the form in which the other lookups here
    // name their nodes.
    std::vector<Ref<Node>> pieces = pupil.Touchable(row->Path().substr(row->Path().find("CompleteSentence")));
    std::erase_if(pieces, [](Ref<Node> piece) { return !piece->name.starts_with("Draggable"); });
    // A bad pupil goes through false, then true, so the right move is her fallback; for a good one
    // both passes are the right move.
    for (const bool right : {pupil.Good(), true}) {
        for (const Ref<Node>& piece : pieces) {
            if (const Ref<Node> gap = gapFor(right ? empty : open, piece, right)) return pupil.Drag(piece, gap);
        }
    }
}

}  // namespace quimbor
