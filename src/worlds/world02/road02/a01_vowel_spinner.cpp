#include "templates/letters/vowel_spinner.h"

namespace quimbor {
namespace {

// The vowel spinner of world 2, which asks for the a alone.
struct RPW02R02A01A : RPW02R02A01 {
    RPW02R02A01A() { spinOptions = {"a"}; }
};

}  // namespace

QUIMBOR_SLOT(W02R02A01, RPW02R02A01A);

}  // namespace quimbor
