/*
 * Supplies the shared consonant board with the verse, words and two tracing intros for the letter
 * n, and registers them with an activity class that adds nothing of its own.
 */
#include "templates/letters/play_with_consonant.h"

namespace quimbor {
namespace {

struct RPW04R03A04N : RPConsonantBoard {
    RPW04R03A04N()
        : RPConsonantBoard("n",
                           "Nina, la nutria, nada de noche con Nico; \nNico le da una nuez, \n"
                           "una naranja y un nabo, \ny Nina no dice que no.",
                           "navidad",
                           {"nadar", "navaja", "neblina", "nene", "nido", "niño", "noche", "nogal", "novillo", "novios",
                            "nudo", "nuez", "nutria"},
                           {"traceIntroN00", "traceIntroN01"}) {
        // Repeats the verse given to the constructor, but without its line breaks, so the two must
        // be kept in step.
        characterSelectorStrings["karaoke"] =
            "Nina, la nutria, nada de noche con Nico; Nico le da una nuez, una naranja y un nabo, y Nina no dice que "
            "no.";
    }
};

class W04R03A04N : public PlayWithConsonant {};

QUIMBOR_COMPONENT(W04R03A04N);
QUIMBOR_SLOT(W04R03A04, RPW04R03A04N);

}  // namespace
}  // namespace quimbor
