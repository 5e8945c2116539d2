#include "templates/words/older_cards.h"
#include "worlds/world01/world.h"

namespace quimbor {
namespace {

// The older card games speak with the children's voices of world 1.
struct RPW01R01A04Cards : RPOlderCards {
    RPW01R01A04Cards() {
        voices = RPWorld01().KidVoices();
        SetOpening("intro", "instruccion", "Da vuelta dos cartas y busca las caritas iguales.");
    }
};

QUIMBOR_SLOT(W01R01A04Cards, RPW01R01A04Cards);
QUIMBOR_SLOT(W01R01A04Cards2, RPW01R01A04Cards);

}  // namespace
}  // namespace quimbor
