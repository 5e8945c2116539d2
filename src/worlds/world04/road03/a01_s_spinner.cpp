/*
 * Sets up the shared syllable spinner with two tables that list the same four left-hand syllables
 * but pair them differently: Il with El in firstDraw, with Al in redraw.
 */
#include "templates/letters/spinner_chain/s_n_t.h"
#include "templates/letters/syllable_spinner.h"

namespace quimbor {
namespace {

class W04R03A01Script : public GameLogic<RPW04R03A01, SyllableSpinner> {
public:
    W04R03A01Script()
        : GameLogic(SpinnerRules{.firstDraw = {{"Il", "El"}, {"Ol", "El"}, {"Ul", "El"}, {"Os", "As"}},
                                 .redraw = {{"Il", "Al"}, {"Ol", "Al"}, {"Ul", "Al"}, {"Os", "Es"}}}) {}
};

QUIMBOR_COMPONENT(W04R03A01Script);
QUIMBOR_SLOT(W04R03A01, RPW04R03A01);

}  // namespace
}  // namespace quimbor
