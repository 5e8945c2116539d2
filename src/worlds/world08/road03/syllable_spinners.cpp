#include "templates/letters/syllable_spinner.h"
#include "worlds/world08/road03/spinner_tables.h"

namespace quimbor {
namespace {

// A grid syllable that no clip says is asked as another of its row, when first drawn and when drawn again because it
// was the one before.
struct Substitute {
    std::string l, s, n, ru, rru;
};

SpinnerRules Substitutes(const Substitute& first, const Substitute& again) {
    const auto map = [](const Substitute& by) {
        return StringMap{{"Il", by.l}, {"Ol", by.l}, {"Ul", by.l},  {"Os", by.s},
                         {"In", by.n}, {"On", by.n}, {"Ru", by.ru}, {"Rru", by.rru}};
    };
    return SpinnerRules{.firstDraw = map(first), .redraw = map(again), .findsObjectsAgain = true};
}

// The spinner of ch, to which no button leads.
class W08R03A01 : public GameLogic<RPW08R03A01, SyllableSpinner> {
public:
    W08R03A01() : GameLogic(Substitutes({"El", "As", "En", "Ri", "Rre"}, {"El", "Es", "An", "Ro", "Rra"})) {}
};

class W08R03A05 : public GameLogic<RPW08R03A05, SyllableSpinner> {
public:
    W08R03A05() : GameLogic(Substitutes({"El", "As", "En", "Re", "Rri"}, {"Al", "Is", "En", "Ra", "Rro"})) {}
};

class W08R03A09 : public GameLogic<RPW08R03A09, SyllableSpinner> {
public:
    W08R03A09() : GameLogic(Substitutes({"El", "As", "En", "Re", "Rri"}, {"Al", "Is", "En", "Ra", "Rro"})) {}
};

QUIMBOR_COMPONENT(W08R03A01);
QUIMBOR_COMPONENT(W08R03A05);
QUIMBOR_COMPONENT(W08R03A09);
QUIMBOR_SLOT(W08R03A01CH, RPW08R03A01);
QUIMBOR_SLOT(W08R03A05, RPW08R03A05);
QUIMBOR_SLOT(W08R03A09, RPW08R03A09);

}  // namespace
}  // namespace quimbor
