/*
 * Supplies three games in which a written label is pinned to its picture, each with its own
 * scoring numbers and word list. The classes add no behaviour to the shared logic. The lists are
 * longer than the progress limits: 5 words for 4, then 10 and 11 for 8.
 */
#include "templates/words/pin_the_label.h"

namespace quimbor {
namespace {

// The m game has no place on the road, which gave it to the vowel e.
struct ResourcePathsW03R03A03 : RPPinTheLabel {
    ResourcePathsW03R03A03() {
        // Four points by four steps make 16, the same product as the 2 by 8 of the other two
        // tables; the penalty is half the points in all three.
        posiblePoints = 4;
        progressLimit = 4;
        errorPenalty = 2;
        // An entry holds the label's text, the accented spelling where the word has one, and a
        // plain name. The plain name is not simply the label in lower case: "Ema" gives "ema", but
        // "Memo" stays "Memo".
        SetWords({{"Ema", "", "ema"},
                  {"mimo", "", "mimo"},
                  {"mama", "mamá", "mama"},
                  {"Memo", "", "Memo"},
                  {"momia", "", "momia"}});
    }
};

// "_papa" is papá, a father, and "P_epe" a boy's name: the label is written as the cursive hand joins it.
struct ResourcePathsW03R03A07 : RPPinTheLabel {
    ResourcePathsW03R03A07() {
        posiblePoints = 2;
        progressLimit = 8;
        errorPenalty = 1;
        // The joining underscores stay out of the third string: "P_epe" goes with "Pepe", "_puma"
        // with "puma".
        SetWords({{"_puma", "", "puma"},
                  {"Maipu", "Maipú", "maipu"},
                  {"_papa", "_papá", "papa"},
                  {"P_epe", "", "Pepe"},
                  {"mapa", "", "mapa"},
                  {"_pipa", "", "pipa"},
                  {"_pie", "", "pie"},
                  {"_poema", "", "poema"},
                  {"_apio", "", "apio"},
                  {"_pepas", "", "pepas"}});
    }
};

// This list mixes l words with p and m words, and "_papa" appears here as well as in the p list.
struct ResourcePathsW03R03A11 : RPPinTheLabel {
    ResourcePathsW03R03A11() {
        posiblePoints = 2;
        progressLimit = 8;
        errorPenalty = 1;
        SetWords({{"_lupa", "", "lupa"},
                  {"_pomelo", "", "pomelo"},
                  {"_papa", "_papá", "papa"},
                  {"_ola", "", "ola"},
                  {"_paloma", "", "paloma"},
                  {"_loma", "", "loma"},
                  {"_lima", "", "lima"},
                  {"_pala", "", "pala"},
                  {"mula", "", "mula"},
                  {"_pila", "", "pila"},
                  {"_limpia", "", "limpia"}});
    }
};

class W03R03A03 : public GameLogic<ResourcePathsW03R03A03, PinTheLabel> {};
class W03R03A07 : public GameLogic<ResourcePathsW03R03A07, PinTheLabel> {};
class W03R03A11 : public GameLogic<ResourcePathsW03R03A11, PinTheLabel> {};

QUIMBOR_COMPONENT(W03R03A03);
QUIMBOR_COMPONENT(W03R03A07);
QUIMBOR_COMPONENT(W03R03A11);
QUIMBOR_SLOT(W03R03A03M, ResourcePathsW03R03A03);
QUIMBOR_SLOT(W03R03A07, ResourcePathsW03R03A07);
QUIMBOR_SLOT(W03R03A11, ResourcePathsW03R03A11);

}  // namespace
}  // namespace quimbor
