/*
 * Sets up the ll tongue-twister board: the table supplies the letter, verse, words and four intro
 * clips, and the board's behaviour comes unchanged from TwisterBoard.
 */
#include "worlds/world08/road03/twister_board.h"

namespace quimbor {
namespace {

struct RPW08R03A08LL : RPConsonantBoard {
    RPW08R03A08LL()
        : RPConsonantBoard("ll",
                           "El cielo está enladrillado, \nllueve en la calle del pollito; \n"
                           "la llama lleva su silla amarilla \ny la gallina, una olla de zapallo.",
                           "llama",
                           {"muelle", "chiquillo", "llorón", "ladrillo", "lluvia", "orgullo", "llanta", "servilleta",
                            "zapatilla", "gallina", "pollitos", "caballo", "caballero"},
                           {"traceIntroLL00", "traceIntroLL01", "traceIntroLL02", "traceIntroLL03"}) {
        // The same verse without its line breaks, so a change of wording has to be made in both.
        // Set after the base constructor has run, it replaces an entry already there.
        characterSelectorStrings["karaoke"] =
            "El cielo está enladrillado, llueve en la calle del pollito; la llama lleva su silla amarilla y la "
            "gallina, una olla de zapallo.";
    }
};

class W08R03A08LL : public TwisterBoard {};

QUIMBOR_COMPONENT(W08R03A08LL);
QUIMBOR_SLOT(W08R03A08, RPW08R03A08LL);

}  // namespace
}  // namespace quimbor
