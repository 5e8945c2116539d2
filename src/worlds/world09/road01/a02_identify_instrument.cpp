/*
 * Sets up the instrument identification activity for the Aymara festival with a table of five
 * instruments, leaving the play to IdentifyInstrument.
 */
#include "activity_frame/activity_registry.h"
#include "templates/words/identify_instrument.h"

namespace quimbor {
namespace {

// The instruments of the Aymara festival in the north.
struct RPW09R01A02 : RPIdentifyInstrument {
    RPW09R01A02() {
        // Each entry pairs a key in plain letters with the name as written, zampona with Zampoña,
        // then gives the instrument's family.
        SetInstruments("aymara", {{"charango", "Charango", "string"},
                                  {"maracas", "Maracas", "percution"},
                                  {"pandero", "Pandero", "percution"},
                                  {"quena", "Quena", "wind"},
                                  {"zampona", "Zampoña", "wind"}});
    }
};

class W09R01A02 : public GameLogic<RPW09R01A02, IdentifyInstrument> {};

QUIMBOR_COMPONENT(W09R01A02);
QUIMBOR_SLOT(W09R01A02, RPW09R01A02);

}  // namespace
}  // namespace quimbor
