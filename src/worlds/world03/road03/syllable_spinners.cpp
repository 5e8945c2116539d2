/*
 * Joins three tables of the m, p and l spinner chain to one shared spinner logic and registers
 * them.
 */
#include "templates/letters/spinner_chain/m_p_l.h"
#include "templates/letters/syllable_spinner.h"

namespace quimbor {
namespace {

// The three scripts differ only in their table; each starts from default-made SpinnerRules, so a
// rule that should differ for one of them is passed in its constructor.
class W03R03A01Script : public GameLogic<RPW03R03A01, SyllableSpinner> {
public:
    W03R03A01Script() : GameLogic(SpinnerRules{}) {}
};

class W03R03A05Script : public GameLogic<RPW03R03A05, SyllableSpinner> {
public:
    W03R03A05Script() : GameLogic(SpinnerRules{}) {}
};

class W03R03A09Script : public GameLogic<RPW03R03A09, SyllableSpinner> {
public:
    W03R03A09Script() : GameLogic(SpinnerRules{}) {}
};

QUIMBOR_COMPONENT(W03R03A01Script);
QUIMBOR_COMPONENT(W03R03A05Script);
QUIMBOR_COMPONENT(W03R03A09Script);
// No button leads to the m spinner's slot.
QUIMBOR_SLOT(W03R03A01M, RPW03R03A01);
QUIMBOR_SLOT(W03R03A05, RPW03R03A05);
QUIMBOR_SLOT(W03R03A09, RPW03R03A09);

}  // namespace
}  // namespace quimbor
