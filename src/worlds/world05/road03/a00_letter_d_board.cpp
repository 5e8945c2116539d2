/*
 * Supplies the letter d's verse, words and tracing clips to the shared consonant board, which
 * holds all the behaviour.
 */
#include "templates/letters/play_with_consonant.h"

namespace quimbor {
namespace {

struct RPW05R03A00D : RPConsonantBoard {
    RPW05R03A00D()
        : RPConsonantBoard("d",
                           "Me han dicho \nque has dicho un dicho, \nun dicho que he dicho yo, \n"
                           "ese dicho no lo he dicho; \ny si yo lo hubiera dicho, \nestaría muy bien dicho \n"
                           "por haberlo dicho yo.",
                           "dinosaurio",
                           {"dálmata", "damasco", "delantal", "delfín", "dentista", "deportista", "dibujo", "dinamita",
                            "dinero", "diploma", "dominó", "durazno"},
                           {"traceIntroD00", "traceIntroD01", "traceIntroD02"}) {
        // The same verse without its line breaks. The base constructor has already run, so this
        // replaces any value it stored under the key.
        characterSelectorStrings["karaoke"] =
            "Me han dicho que has dicho un dicho, un dicho que he dicho yo, ese dicho no lo he dicho; y si yo lo "
            "hubiera dicho, estaría muy bien dicho por haberlo dicho yo.";
    }
};

class W05R03A00D : public PlayWithConsonant {};

QUIMBOR_COMPONENT(W05R03A00D);
// The slot name lacks the D that ends the class name.
QUIMBOR_SLOT(W05R03A00, RPW05R03A00D);

}  // namespace
}  // namespace quimbor
