/*
 * Supplies the board for the letter h with its poem, the word hipopótamo, a word list and tracing
 * clips, while the play itself comes from PlayWithConsonant.
 */
#include "templates/letters/play_with_consonant.h"

namespace quimbor {
namespace {

struct RPW07R03A08H : RPConsonantBoard {
    RPW07R03A08H()
        : RPConsonantBoard("h",
                           "El hipopótamo Hipo \nse comió un helado de higo, \nhizo un hoyo en el huerto \n"
                           "y halló un huevo de hormiga.",
                           "hipopótamo",
                           {"hada", "helado", "helicóptero", "hermana", "hielo", "hiena", "higuera", "hilo", "hogar",
                            "hormiga", "horno", "huaso", "huerto", "huevo", "humo"},
                           {"traceIntroH00", "traceIntroH01", "traceIntroH02"}) {
        // The same verse as the board's but without its line breaks, so a change of wording has to
        // be made in both places.
        characterSelectorStrings["karaoke"] =
            "El hipopótamo Hipo se comió un helado de higo, hizo un hoyo en el huerto y halló un huevo de hormiga.";
        // Every other letter "always sounds the same"; the h never sounds.
        audioQuibIntro = LetterClip("h", "fijate");
    }
};

// Adds nothing of its own to the shared play.
class W07R03A08H : public PlayWithConsonant {};

QUIMBOR_COMPONENT(W07R03A08H);
QUIMBOR_SLOT(W07R03A08, RPW07R03A08H);

}  // namespace
}  // namespace quimbor
