#include "templates/letters/has_the_vowel.h"
#include "templates/letters/missing_vowel.h"
#include "templates/letters/play_with_vowel.h"
#include "templates/letters/vowel_spinner.h"

// The letters road opens with the vowel i: its letter board, then world 2's three vowel games, which now ask for the
// i beside the a and the e.
namespace quimbor {
namespace {

struct RPW06R03A00I : RPPlayWithVowels {
    RPW06R03A00I() { characters = {"i"}; }
};

struct RPW06R03A01I : RPW02R02A01 {
    RPW06R03A01I() { spinOptions = {"a", "e", "i"}; }
};

struct RPW06R03A02I : RPW02R02A02 {
    RPW06R03A02I() { vowels = {"a", "e", "i"}; }
};

// The words that begin with a, e or i; every one keeps its clips from the base.
struct RPW06R03A03I : RPW02R02A03 {
    RPW06R03A03I() { OfferWordsUpTo('i'); }
};

// The letter board of the vowel i. Each of its modes sends a result of its own.
class W06R03A00I : public VowelBoardWithCodes<CodigoActividadKVT::MW04R02A00, CodigoActividadKVT::MW04R02A00P01,
                                              CodigoActividadKVT::MW04R02A00P02, CodigoActividadKVT::MW04R02A00P03,
                                              CodigoActividadKVT::MW04R02A00P04> {};

QUIMBOR_COMPONENT(W06R03A00I);
QUIMBOR_SLOT(W06R03A00, RPW06R03A00I);
QUIMBOR_SLOT(W06R03A01, RPW06R03A01I);
QUIMBOR_SLOT(W06R03A02, RPW06R03A02I);
QUIMBOR_SLOT(W06R03A03, RPW06R03A03I);

}  // namespace
}  // namespace quimbor
