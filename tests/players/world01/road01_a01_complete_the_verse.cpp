/*
 * Finishes a verse by dragging a card onto the gap in its text. The gap is an inline sprite, and a
 * card fits when the verse up to the gap, joined with the card's text, ends in a known ending.
 */
#include "engine/text/rich_text.h"
#include "players/player.h"

namespace quimbor {
namespace {

// She knows the poem by heart.
void CompleteTheVerse(Pupil& pupil) {
    const Strings endings{"gritar y patear",   "Es mejor hablar",  "feliz conmigo", "yo sonrío",
                          "me pongo a llorar", "vengas a abrazar", "muy contento",  "lo que siento"};
    const Ref<RichText> verse = pupil.At("TextRectangle/Text")->Get<RichText>();
    const std::string start = verse->PlainText().substr(0, verse->PlainText().find("\uFFFC"));
    const auto completes = [&](Ref<Node> card) {
        const std::string whole = start + card->Child("Text")->Get<RichText>()->PlainText();
        // The joined text is tested because a card may hold just the tail of an ending: "gritar y
        // " before the gap and "patear" on the card match together.
        return std::ranges::any_of(endings, [&](const std::string& ending) { return whole.ends_with(ending); });
    };
    pupil.Drag(pupil.Choose(pupil.Touchable("Drags"), completes), verse->InlineSprites().at(0));
}

const bool added = AddPlayer({.slot = "W01R01A01", .turn = CompleteTheVerse, .best = 16, .worst = 0});

}  // namespace
}  // namespace quimbor
