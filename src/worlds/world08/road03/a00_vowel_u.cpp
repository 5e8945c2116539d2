#include "templates/letters/has_the_vowel.h"
#include "templates/letters/missing_vowel.h"
#include "templates/letters/play_with_vowel.h"
#include "templates/letters/vowel_spinner.h"

// The letters road opens with the vowel u, the last of the five: its letter board, then world 2's three vowel games,
// which now ask for all the vowels.
namespace quimbor {
namespace {

struct RPW08R03A00U : RPPlayWithVowels {
    RPW08R03A00U() { characters = {"u"}; }
};

struct RPW08R03A01U : RPW02R02A01 {
    RPW08R03A01U() { spinOptions = {"a", "e", "i", "o", "u"}; }
};

struct RPW08R03A02U : RPW02R02A02 {
    RPW08R03A02U() { vowels = {"a", "e", "i", "o", "u"}; }
};

// Every word of the game, from "abeja" to "urraca".
struct RPW08R03A03U : RPW02R02A03 {
    RPW08R03A03U() { OfferWordsUpTo('u'); }
};

// The letter board of the vowel u. Each of its modes sends a result of its own.
class W08R03A00U : public VowelBoardWithCodes<CodigoActividadKVT::MW06R02A00, CodigoActividadKVT::MW06R02A00P01,
                                              CodigoActividadKVT::MW06R02A00P02, CodigoActividadKVT::MW06R02A00P03,
                                              CodigoActividadKVT::MW06R02A00P04> {};

QUIMBOR_COMPONENT(W08R03A00U);
QUIMBOR_SLOT(W08R03A00, RPW08R03A00U);
QUIMBOR_SLOT(W08R03A01, RPW08R03A01U);
QUIMBOR_SLOT(W08R03A02, RPW08R03A02U);
QUIMBOR_SLOT(W08R03A03, RPW08R03A03U);

}  // namespace
}  // namespace quimbor
