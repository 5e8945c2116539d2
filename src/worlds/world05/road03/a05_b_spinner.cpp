/*
 * Sets up the shared syllable spinner with this activity's own pairs of syllables.
 */
#include "templates/letters/spinner_chain/d_b.h"
#include "templates/letters/syllable_spinner.h"

namespace quimbor {
namespace {

class W05R03A05 : public GameLogic<RPW05R03A05, SyllableSpinner> {
public:
    // The keys ending in l keep one partner per table, while In and On go with An first and En in
    // redraw.
    W05R03A05()
        : GameLogic(SpinnerRules{
              .firstDraw = {{"Il", "El"}, {"Ol", "El"}, {"Ul", "El"}, {"Os", "Is"}, {"In", "An"}, {"On", "An"}},
              .redraw = {{"Il", "Al"}, {"Ol", "Al"}, {"Ul", "Al"}, {"Os", "As"}, {"In", "En"}, {"On", "En"}},
              .findsObjectsAgain = true}) {}
};

QUIMBOR_COMPONENT(W05R03A05);
QUIMBOR_SLOT(W05R03A05, RPW05R03A05);

}  // namespace
}  // namespace quimbor
