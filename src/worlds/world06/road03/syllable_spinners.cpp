/*
 * Sets up three syllable spinners that differ in their resources and in what they ask in place of
 * "Ru". Each constructor passes its two choices through one shared function, which builds the full
 * rules for the SyllableSpinner base.
 */
#include "templates/letters/spinner_chain/r_c_f_j.h"
#include "templates/letters/syllable_spinner.h"

namespace quimbor {
namespace {

// The three spinners ask the same syllables in place of the clip-less cells, except for "Ru".
SpinnerRules RulesWithRu(const std::string& first, const std::string& again) {
    // Both tables have the same eight keys but give different syllables: "Il" becomes "El" in the
    // first and "Al" in the second. No replacement is itself a key, so one lookup settles it.
    return SpinnerRules{.firstDraw = {{"Il", "El"},
                                      {"Ol", "El"},
                                      {"Ul", "El"},
                                      {"Os", "As"},
                                      {"In", "Un"},
                                      {"On", "Un"},
                                      {"Ru", first},
                                      {"Rru", "Rra"}},
                        .redraw = {{"Il", "Al"},
                                   {"Ol", "Al"},
                                   {"Ul", "Al"},
                                   {"Os", "Is"},
                                   {"In", "An"},
                                   {"On", "An"},
                                   {"Ru", again},
                                   {"Rru", "Rre"}},
                        .findsObjectsAgain = true};
}

// The spinner of c and q, to which no button leads.
class W06R03A01 : public GameLogic<RPW06R03A01, SyllableSpinner> {
public:
    W06R03A01() : GameLogic(RulesWithRu("Re", "Ri")) {}
};

class W06R03A05 : public GameLogic<RPW06R03A05, SyllableSpinner> {
public:
    // Here "Ru" gives "Ra" in the first table and "Ri" in the second.
    W06R03A05() : GameLogic(RulesWithRu("Ra", "Ri")) {}
};

class W06R03A09 : public GameLogic<RPW06R03A09, SyllableSpinner> {
public:
    // Keep the two arguments different, so that the second table offers another syllable.
    W06R03A09() : GameLogic(RulesWithRu("Ro", "Ra")) {}
};

QUIMBOR_COMPONENT(W06R03A01);
QUIMBOR_COMPONENT(W06R03A05);
QUIMBOR_COMPONENT(W06R03A09);
QUIMBOR_SLOT(W06R03A01CQ, RPW06R03A01);
QUIMBOR_SLOT(W06R03A05, RPW06R03A05);
QUIMBOR_SLOT(W06R03A09, RPW06R03A09);

}  // namespace
}  // namespace quimbor
