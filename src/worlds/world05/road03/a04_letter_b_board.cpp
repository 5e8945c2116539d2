/*
 * Supplies the letter b's verse, words and tracing clips to the shared consonant board, which
 * holds all the behaviour.
 */
#include "templates/letters/play_with_consonant.h"

namespace quimbor {
namespace {

// The ship also brings the mascot's own name.
struct RPW05R03A04B : RPConsonantBoard {
    RPW05R03A04B()
        : RPConsonantBoard("b",
                           "El cielo está nublado, \n¿quién lo desnublará?, \nel desnublador \nque lo desnuble, \n"
                           "buen desnublador será.",
                           "barrio",
                           {"ballena", "quimbor", "bastón", "bebida", "bencina", "beso", "bolitas", "botas", "bote",
                            "búfalo", "burro"},
                           {"traceIntroB00", "traceIntroB01", "traceIntroB02"}) {
        // The verse again, without line breaks; a change to its wording has to be made in both
        // places.
        characterSelectorStrings["karaoke"] =
            "El cielo está nublado, ¿quién lo desnublará?, el desnublador que lo desnuble, buen desnublador será.";
    }
};

class W05R03A04B : public PlayWithConsonant {};

QUIMBOR_COMPONENT(W05R03A04B);
// The slot name lacks the B that ends the class name.
QUIMBOR_SLOT(W05R03A04, RPW05R03A04B);

}  // namespace
}  // namespace quimbor
