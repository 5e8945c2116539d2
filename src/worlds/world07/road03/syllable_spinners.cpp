#include "templates/letters/spinner_chain/g_n_h.h"
#include "templates/letters/syllable_spinner.h"

namespace quimbor {
namespace {

// A grid syllable that no clip says is asked as another of its row; only "Ru" changes again on a repeat.
SpinnerRules Substitutes(const std::string& l, const std::string& s, const std::string& n, const std::string& ru,
                         const std::string& ruAgain, const std::string& rru) {
    const StringMap first = {{"Il", l}, {"Ol", l}, {"Ul", l},  {"Os", s},
                             {"In", n}, {"On", n}, {"Ru", ru}, {"Rru", rru}};
    StringMap again = first;
    again["Ru"] = ruAgain;
    return SpinnerRules{.firstDraw = first, .redraw = again, .findsObjectsAgain = true};
}

// The spinner of g, to which no button leads.
class W07R03A01 : public GameLogic<RPW07R03A01, SyllableSpinner> {
public:
    W07R03A01() : GameLogic(Substitutes("El", "As", "Un", "Ri", "Ro", "Rra")) {}
};

class W07R03A05 : public GameLogic<RPW07R03A05, SyllableSpinner> {
public:
    W07R03A05() : GameLogic(Substitutes("Al", "Es", "An", "Ra", "Re", "Rri")) {}
};

class W07R03A09 : public GameLogic<RPW07R03A09, SyllableSpinner> {
public:
    W07R03A09() : GameLogic(Substitutes("Al", "Es", "An", "Re", "Ro", "Rri")) {}
};

QUIMBOR_COMPONENT(W07R03A01);
QUIMBOR_COMPONENT(W07R03A05);
QUIMBOR_COMPONENT(W07R03A09);
QUIMBOR_SLOT(W07R03A01G, RPW07R03A01);
QUIMBOR_SLOT(W07R03A05, RPW07R03A05);
QUIMBOR_SLOT(W07R03A09, RPW07R03A09);

}  // namespace
}  // namespace quimbor
