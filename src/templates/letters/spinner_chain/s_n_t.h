#pragma once

#include "templates/letters/spinner_chain/m_p_l.h"

namespace quimbor {

// The spinner chain goes on with s, n and t. Each link writes its whole grid anew, with the rows of the syllables
// that start with a vowel among the consonants' rows, and adds the syllables that have clips.
struct RPW04R03A01 : RPW03R03A09 {
    RPW04R03A01();
};

struct RPW04R03A05 : RPW04R03A01 {
    RPW04R03A05();
};

struct RPW04R03A09 : RPW04R03A05 {
    RPW04R03A09();
};

}  // namespace quimbor
