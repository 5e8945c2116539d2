#include "templates/letters/has_the_vowel.h"
#include "templates/letters/missing_vowel.h"
#include "templates/letters/play_with_vowel.h"
#include "templates/letters/vowel_spinner.h"

// The letters road opens with the vowel o: its letter board, then world 2's three vowel games, which now ask for the
// o beside the a, the e and the i.
namespace quimbor {
namespace {

struct RPW07R03A00O : RPPlayWithVowels {
    RPW07R03A00O() { characters = {"o"}; }
};

struct RPW07R03A01O : RPW02R02A01 {
    RPW07R03A01O() { spinOptions = {"a", "e", "i", "o"}; }
};

struct RPW07R03A02O : RPW02R02A02 {
    RPW07R03A02O() { vowels = {"a", "e", "i", "o"}; }
};

// The words that begin with a, e, i or o, from "abeja" to "oso"; every one keeps its clips from the base.
struct RPW07R03A03O : RPW02R02A03 {
    RPW07R03A03O() { OfferWordsUpTo('o'); }
};

// The letter board of the vowel o. Each of its modes sends a result of its own.
class W07R03A00O : public VowelBoardWithCodes<CodigoActividadKVT::MW05R02A00, CodigoActividadKVT::MW05R02A00P01,
                                              CodigoActividadKVT::MW05R02A00P02, CodigoActividadKVT::MW05R02A00P03,
                                              CodigoActividadKVT::MW05R02A00P04> {};

QUIMBOR_COMPONENT(W07R03A00O);
QUIMBOR_SLOT(W07R03A00, RPW07R03A00O);
QUIMBOR_SLOT(W07R03A01, RPW07R03A01O);
QUIMBOR_SLOT(W07R03A02, RPW07R03A02O);
QUIMBOR_SLOT(W07R03A03, RPW07R03A03O);

}  // namespace
}  // namespace quimbor
