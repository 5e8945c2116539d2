#pragma once

#include "templates/letters/spinner_tables.h"

namespace quimbor {

// The letters road's spinners, one link a consonant in the road's order: each holds the syllables of every consonant
// taught before it, and a later world's first spinner table carries on from the last.
struct RPW03R03A01 : ResourcePathSpinners {
    RPW03R03A01();
};

struct RPW03R03A05 : RPW03R03A01 {
    RPW03R03A05();
};

struct RPW03R03A09 : RPW03R03A05 {
    RPW03R03A09();
};

}  // namespace quimbor
