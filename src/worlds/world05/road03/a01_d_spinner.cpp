/*
 * Sets up the shared syllable spinner with the pairs of syllables for this activity.
 */
#include "templates/letters/spinner_chain/d_b.h"
#include "templates/letters/syllable_spinner.h"

namespace quimbor {
namespace {

class W05R03A01 : public GameLogic<RPW05R03A01, SyllableSpinner> {
public:
    // Both tables have the same six keys but different partners: Il goes with El in firstDraw and
    // with Al in redraw.
    W05R03A01()
        : GameLogic(SpinnerRules{
              .firstDraw = {{"Il", "El"}, {"Ol", "El"}, {"Ul", "El"}, {"Os", "Es"}, {"In", "Un"}, {"On", "Un"}},
              .redraw = {{"Il", "Al"}, {"Ol", "Al"}, {"Ul", "Al"}, {"Os", "Is"}, {"In", "An"}, {"On", "An"}},
              .findsObjectsAgain = true}) {}
};

QUIMBOR_COMPONENT(W05R03A01);
QUIMBOR_SLOT(W05R03A01, RPW05R03A01);

}  // namespace
}  // namespace quimbor
