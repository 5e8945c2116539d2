/*
 * Gives a syllable spinner two tables of syllable pairs, one for the first draw and one for
 * redraws.
 */
#include "templates/letters/spinner_chain/s_n_t.h"
#include "templates/letters/syllable_spinner.h"

namespace quimbor {
namespace {

// Its first draw never takes the m row.
class W04R03A05 : public GameLogic<RPW04R03A05, SyllableSpinner> {
public:
    // The left-hand syllables are the six without clips; "Il" goes to "Al" first and to "El"
    // later.
    W04R03A05()
        : GameLogic(SpinnerRules{
              .previousIndex = 0,
              .instructionRoutine = "WaitForQuibInstructions",
              .firstDraw = {{"Il", "Al"}, {"Ol", "Al"}, {"Ul", "Al"}, {"Os", "Es"}, {"In", "An"}, {"On", "An"}},
              .redraw = {{"Il", "El"}, {"Ol", "El"}, {"Ul", "El"}, {"Os", "Is"}, {"In", "Un"}, {"On", "Un"}}}) {}
};

QUIMBOR_COMPONENT(W04R03A05);
QUIMBOR_SLOT(W04R03A05, RPW04R03A05);

}  // namespace
}  // namespace quimbor
