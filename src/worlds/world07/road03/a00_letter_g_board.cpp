#include "templates/letters/play_with_consonant.h"

namespace quimbor {
namespace {

// Its eight verses are shown two to a line: eight lines would not fit the verse's panel.
struct RPW07R03A00G : RPConsonantBoard {
    RPW07R03A00G()
        : RPConsonantBoard("g",
                           "Si tu gusto gustara del gusto de un gusano, \ncomerías guindas y gomas con miel. \n"
                           "Un gorila con guantes toca su guitarra, \ny la gata y el gallo bailan con él un son.",
                           "gaviota",
                           {"galope", "gato", "gemelos", "género", "gigante", "gitano", "goloso", "goma", "gorila",
                            "gorro", "guanaco", "guantes", "guepardo", "guerrero", "guinda", "guitarra", "gusano"},
                           {"traceIntroG00", "traceIntroG01", "traceIntroG02", "traceIntroG03"}) {
        characterSelectorStrings["karaoke"] =
            "Si tu gusto gustara del gusto de un gusano, comerías guindas y gomas con miel. Un gorila con guantes toca "
            "su guitarra, y la gata y el gallo bailan con él un son.";
        // The g of gato and the g of gigante sound apart: the general "always sounds the same" would be wrong here.
        audioQuibIntro = LetterClip("g", "fijate");
    }
};

// The board of g, to which no button leads.
class W07R03A00G : public PlayWithConsonant {};

QUIMBOR_COMPONENT(W07R03A00G);
QUIMBOR_SLOT(W07R03A00G, RPW07R03A00G);

}  // namespace
}  // namespace quimbor
