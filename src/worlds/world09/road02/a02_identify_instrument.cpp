/*
 * Fills a table of five instruments, each with a key, a shown name and a sound family, and hands
 * it to the shared instrument game, so the activity is all data and its class body stays empty.
 */
#include "activity_frame/activity_registry.h"
#include "templates/words/identify_instrument.h"

namespace quimbor {
namespace {

// The instruments that play at the Tapati, on Rapa Nui.
struct RPW09R02A02 : RPIdentifyInstrument {
    RPW09R02A02() {
        SetInstruments("pascuense", {{"armonica", "Armónica de boca", "wind"},
                                     {"guitarra", "Guitarra", "string"},
                                     {"kauaha", "Kauaha", "percution"},
                                     {"ukelele", "Ukelele", "string"},
                                     {"upaupa", "Upa-Upa", "wind"}});
    }
};

class W09R02A02 : public GameLogic<RPW09R02A02, IdentifyInstrument> {};

QUIMBOR_COMPONENT(W09R02A02);
QUIMBOR_SLOT(W09R02A02, RPW09R02A02);

}  // namespace
}  // namespace quimbor
