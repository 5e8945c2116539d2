/*
 * Shifts a whole text by the distance from its first sprite's centre to the gap.
 */
#include "templates/stories/tale_gaps.h"

#include <stdexcept>

#include "engine/text/rich_text.h"

namespace quimbor {

void PutBlankOn(Ref<Node> sentence, Vec2 gap) {
    const Ref<RichText> text = sentence->Get<RichText>();
    for (int index = 0; index < text->CharacterCount(); ++index) {
        if (!text->Character(index).isSprite) continue;
        // With the text at x 100, its blank centred at 140 and the gap at 300, the text moves to
        // 260.
        sentence->SetXY(Vec2(sentence->Position()) + gap - text->CharacterRect(index).Center());
        return;
    }
    throw std::runtime_error(sentence->Path() + " has no blank");
}

}  // namespace quimbor
