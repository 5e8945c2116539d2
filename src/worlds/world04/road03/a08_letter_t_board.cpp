/*
 * Sets up the consonant board for "t": the resource struct supplies the verse, the words and the
 * tracing clips, and the slot ties them to a game class that adds nothing.
 */
#include "templates/letters/play_with_consonant.h"

namespace quimbor {
namespace {

struct RPW04R03A08T : RPConsonantBoard {
    RPW04R03A08T()
        : RPConsonantBoard("t",
                           "Tito toca el tambor, \nTere toma té en la taza, \n"
                           "tres tortugas tontas tiran de la tetera \ny todos tienen tos.",
                           "tulipán",
                           {"talón", "tapa", "taza", "techo", "tenedor", "tetera", "tigre", "timón", "tina", "títere",
                            "tomate", "topo", "tuna", "túnel"},
                           {"traceIntroT00", "traceIntroT01"}) {
        // The same verse without its line breaks, so a change of wording has to be made in both
        // strings.
        characterSelectorStrings["karaoke"] =
            "Tito toca el tambor, Tere toma té en la taza, tres tortugas tontas tiran de la tetera y todos tienen tos.";
    }
};

class W04R03A08T : public PlayWithConsonant {};

QUIMBOR_COMPONENT(W04R03A08T);
QUIMBOR_SLOT(W04R03A08, RPW04R03A08T);

}  // namespace
}  // namespace quimbor
