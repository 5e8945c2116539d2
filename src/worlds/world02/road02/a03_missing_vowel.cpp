#include "templates/letters/missing_vowel.h"

namespace quimbor {
namespace {

// The missing vowel of world 2, in the words that begin with a.
struct RPW02R02A03A : RPW02R02A03 {
    RPW02R02A03A() { OfferWordsUpTo('a'); }
};

}  // namespace

QUIMBOR_SLOT(W02R02A03, RPW02R02A03A);

}  // namespace quimbor
