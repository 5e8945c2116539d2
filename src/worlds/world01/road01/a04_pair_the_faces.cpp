/*
 * Sets up a memory game on a shared template, giving it the world's children's voices and its own
 * card pictures.
 */
#include "templates/words/memorise_expressions.h"
#include "worlds/world01/world.h"

namespace quimbor {
namespace {

struct RPW01R01A04 : RPMemoriseExpressions {
    RPW01R01A04() { voices = RPWorld01().KidVoices(); }
};

// Memory pairs whose cards show a face over its exclamation.
class W01R01A04 : public MemoriseExpressions {
    void SetPair(const std::string& word, Ref<Node> front, Ref<Node> otherFront) override {
        MemoriseExpressions::SetPair(word, front, otherFront);
        // Both cards take the same picture, named by the word plus "Final", set after the
        // template's own setup.
        for (const Ref<Node>& side : {front, otherFront})
            side->Child("Sprite")->Get<Sprite>()->SetSprite(word + "Final");
    }
};

QUIMBOR_COMPONENT(W01R01A04);
QUIMBOR_SLOT(W01R01A04, RPW01R01A04);

}  // namespace
}  // namespace quimbor
