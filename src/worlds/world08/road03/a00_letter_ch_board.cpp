/*
 * Sets up the letter board for ch by handing the shared consonant board its letter, tongue
 * twister, words and tracing names, then registering the board under its own key. The behaviour
 * comes wholly from the base classes.
 */
#include "templates/letters/play_with_consonant.h"

namespace quimbor {
namespace {

struct RPW08R03A00CH : RPConsonantBoard {
    RPW08R03A00CH()
        : RPConsonantBoard("ch",
                           "María Chuchena su techo techaba, \nel chancho Pancho le traía leche, \n"
                           "la chinita Chela, un choclo, \ny el chivo Chucho, una lechuga. \n"
                           "Con tanta charla y tanto chiste, \n¡se hizo tarde y quedó sin techo!",
                           "chupete",
                           {"chaleco", "chaqueta", "charango", "chimenea", "chimpancé", "choclo", "choza", "chupalla",
                            "enchufe", "gancho", "leche", "lechuga", "salchicha", "techo"},
                           {"traceIntroCH00", "traceIntroCH01", "traceIntroCH02", "traceIntroCH03"}) {
        // The same twister without line breaks. It is a separate copy, so a change of wording has
        // to be made in both.
        characterSelectorStrings["karaoke"] =
            "María Chuchena su techo techaba, el chancho Pancho le traía leche, la chinita Chela, un choclo, y el "
            "chivo Chucho, una lechuga. Con tanta charla y tanto chiste, ¡se hizo tarde y quedó sin techo!";
    }
};

// The board of ch, to which no button leads.
class W08R03A00CH : public PlayWithConsonant {};

QUIMBOR_COMPONENT(W08R03A00CH);
// The key ends in CH because the vowel u board holds W08R03A00.
QUIMBOR_SLOT(W08R03A00CH, RPW08R03A00CH);

}  // namespace
}  // namespace quimbor
