/*
 * Fills the shared consonant board for the letter j through the base constructor, then adds a
 * one-line copy of the verse; the game class adds no behaviour.
 */
#include "templates/letters/play_with_consonant.h"

namespace quimbor {
namespace {

struct RPW06R03A08J : RPConsonantBoard {
    RPW06R03A08J()
        : RPConsonantBoard("j",
                           "En el juncal de junquería \njuegan juntos los jilgueros, \nJuanita junta los juncos \n"
                           "y José, los jazmines.",
                           "jardinero",
                           {"jugo", "jefe", "jamón", "jaula", "jarrón", "joya", "joven", "jinete", "jirafa", "jabón",
                            "juncos", "jaiba"},
                           {"traceIntroJ00", "traceIntroJ01", "traceIntroJ02", "traceIntroJ03"}) {
        // Set in the body, after the base constructor has run, so this text is the one that stays
        // under the key.
        characterSelectorStrings["karaoke"] =
            "En el juncal de junquería juegan juntos los jilgueros, Juanita junta los juncos y José, los jazmines.";
    }
};

class W06R03A08J : public PlayWithConsonant {};

QUIMBOR_COMPONENT(W06R03A08J);
QUIMBOR_SLOT(W06R03A08, RPW06R03A08J);

}  // namespace
}  // namespace quimbor
