/*
 * Gives the shared consonant board its f content: a verse, a single word, a word list and four
 * stroke clips, with the game itself inherited whole.
 */
#include "templates/letters/play_with_consonant.h"

namespace quimbor {
namespace {

struct RPW06R03A04F : RPConsonantBoard {
    RPW06R03A04F()
        : RPConsonantBoard("f", "Fabiola y Felipe nos ofrecen \nfideos con frutillas, \n¡qué fiesta tan feliz!",
                           "futbolista",
                           {"faisán", "falda", "familia", "fantasma", "felino", "felpudo", "feria", "festival", "foca",
                            "fogata", "funda", "funicular", "fusil"},
                           {"traceIntroF00", "traceIntroF01", "traceIntroF02", "traceIntroF03"}) {
        // The verse again without its two line breaks, so a change of wording belongs in both
        // copies.
        characterSelectorStrings["karaoke"] =
            "Fabiola y Felipe nos ofrecen fideos con frutillas, ¡qué fiesta tan feliz!";
    }
};

class W06R03A04F : public PlayWithConsonant {};

QUIMBOR_COMPONENT(W06R03A04F);
QUIMBOR_SLOT(W06R03A04, RPW06R03A04F);

}  // namespace
}  // namespace quimbor
