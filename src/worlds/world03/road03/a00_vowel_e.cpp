#include "templates/letters/has_the_vowel.h"
#include "templates/letters/missing_vowel.h"
#include "templates/letters/play_with_vowel.h"
#include "templates/letters/vowel_spinner.h"

// The letters road opens with the vowel e: its letter board, then world 2's three vowel games, which now ask for the
// e beside the a.
namespace quimbor {
namespace {

struct RPW03R03A00E : RPPlayWithVowels {
    RPW03R03A00E() { characters = {"e"}; }
};

struct RPW03R03A01E : RPW02R02A01 {
    RPW03R03A01E() { spinOptions = {"a", "e"}; }
};

struct RPW03R03A02E : RPW02R02A02 {
    RPW03R03A02E() { vowels = {"a", "e"}; }
};

// The words that begin with a or e; every one keeps its clips from the base.
struct RPW03R03A03E : RPW02R02A03 {
    RPW03R03A03E() { OfferWordsUpTo('e'); }
};

// The letter board of the vowel e. Each of its modes sends a result of its own.
class W03R03A00E : public VowelBoardWithCodes<CodigoActividadKVT::MW03R02A00, CodigoActividadKVT::MW03R02A00P01,
                                              CodigoActividadKVT::MW03R02A00P02, CodigoActividadKVT::MW03R02A00P03,
                                              CodigoActividadKVT::MW03R02A00P04> {};

QUIMBOR_COMPONENT(W03R03A00E);
QUIMBOR_SLOT(W03R03A00, RPW03R03A00E);
QUIMBOR_SLOT(W03R03A01, RPW03R03A01E);
QUIMBOR_SLOT(W03R03A02, RPW03R03A02E);
QUIMBOR_SLOT(W03R03A03, RPW03R03A03E);

}  // namespace
}  // namespace quimbor
