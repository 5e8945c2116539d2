#include "templates/letters/has_the_vowel.h"

namespace quimbor {
namespace {

// Whether a word has the vowel, in world 2: the a alone.
struct RPW02R02A02A : RPW02R02A02 {
    RPW02R02A02A() { vowels = {"a"}; }
};

}  // namespace

QUIMBOR_SLOT(W02R02A02, RPW02R02A02A);

}  // namespace quimbor
