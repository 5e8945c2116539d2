/*
 * Supplies the shared consonant board with the verse, words and tracing intros for the letter s,
 * and registers them with an activity class that adds nothing of its own.
 */
#include "templates/letters/play_with_consonant.h"

namespace quimbor {
namespace {

struct RPW04R03A00S : RPConsonantBoard {
    RPW04R03A00S()
        : RPConsonantBoard(
              "s",
              "Susi, la sirena, silba en su silla; \nsiete sapos saludan, \nse suben al sillón \n"
              "y sueñan con el sol.",
              "sirena",
              {"salame", "salero", "sapo", "semáforo", "sémola", "serrucho", "silla", "sol", "sopa", "subir", "suma"},
              {"traceIntroS00", "traceIntroS01", "traceIntroS02"}) {
        // The same verse without line breaks; a change to one belongs in both.
        characterSelectorStrings["karaoke"] =
            "Susi, la sirena, silba en su silla; siete sapos saludan, se suben al sillón y sueñan con el sol.";
    }
};

class W04R03A00S : public PlayWithConsonant {};

QUIMBOR_COMPONENT(W04R03A00S);
QUIMBOR_SLOT(W04R03A00, RPW04R03A00S);

}  // namespace
}  // namespace quimbor
