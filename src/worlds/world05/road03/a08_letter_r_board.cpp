/*
 * Supplies the letter r's verse, words and tracing clips to the shared consonant board, which
 * holds all the behaviour.
 */
#include "templates/letters/play_with_consonant.h"

namespace quimbor {
namespace {

// The ship's words keep their own order.
struct RPW05R03A08R : RPConsonantBoard {
    RPW05R03A08R()
        : RPConsonantBoard("r", "El perro de San Roque \nperdió su rabo, \nporque Ramón Ramírez \nse lo ha cortado.",
                           "radio",
                           {"raqueta", "ratón", "ramo", "remo", "retablo", "rinoceronte", "risa", "rosa", "romero",
                            "rodar", "ruca", "rumiante"},
                           {"traceIntroR00", "traceIntroR01", "traceIntroR02"}) {
        // The verse again, without line breaks; a change to its wording has to be made in both
        // places.
        characterSelectorStrings["karaoke"] =
            "El perro de San Roque perdió su rabo, porque Ramón Ramírez se lo ha cortado.";
    }
};

class W05R03A08R : public PlayWithConsonant {};

QUIMBOR_COMPONENT(W05R03A08R);
// The slot name lacks the R that ends the class name.
QUIMBOR_SLOT(W05R03A08, RPW05R03A08R);

}  // namespace
}  // namespace quimbor
