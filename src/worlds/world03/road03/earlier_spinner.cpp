// The p spinner in its earlier form, to which no button leads; the loader's test mode opens it with
// `testActivity: Activity05Early`. Its clips are those of the p spinner.

#include "templates/letters/clase_herencia.h"
#include "templates/letters/spinner_chain/m_p_l.h"

namespace quimbor {
namespace {

struct RPW03R03A05Early : RPW03R03A05 {
    RPW03R03A05Early() {
        audiosPath = "Sounds/World03/Road03/Activity05/";
        SetOpening("audiointro", "instruccion", spinInstTexts);
        for (const std::string& syllable : spinTexts) clips["hint" + syllable] = spinHintAudios.at(syllable);
    }
};

QUIMBOR_SLOT(W03R03A05Early, RPW03R03A05Early);

}  // namespace
}  // namespace quimbor
