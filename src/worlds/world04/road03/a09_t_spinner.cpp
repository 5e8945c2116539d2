/*
 * Pairs syllables for a spinner, one table for the first draw and one for redraws.
 */
#include "templates/letters/spinner_chain/s_n_t.h"
#include "templates/letters/syllable_spinner.h"

namespace quimbor {
namespace {

class W04R03A09 : public GameLogic<RPW04R03A09, SyllableSpinner> {
public:
    // "In" and "On" keep "An" in both tables; "Os" changes from "Us" to "Es".
    W04R03A09()
        : GameLogic(SpinnerRules{
              .firstDraw = {{"Il", "Al"}, {"Ol", "Al"}, {"Ul", "Al"}, {"Os", "Us"}, {"In", "An"}, {"On", "An"}},
              .redraw = {{"Il", "El"}, {"Ol", "El"}, {"Ul", "El"}, {"Os", "Es"}, {"In", "An"}, {"On", "An"}}}) {}
};

QUIMBOR_COMPONENT(W04R03A09);
QUIMBOR_SLOT(W04R03A09, RPW04R03A09);

}  // namespace
}  // namespace quimbor
