/*
 * Supplies the word lists for three word-completion games. A word is given as its syllables in
 * order, and joining them with nothing between gives the written word, so accents and double
 * letters must sit in the right syllable. Each slot ties a list to a game class that adds nothing
 * to CompleteWord.
 */
#include "templates/words/complete_word.h"

namespace quimbor {
namespace {

struct RPW04R03A02 : RPCompleteWordList {
    // Rows hold two or three syllables and stand in alphabetical order: "si" and "lla" make
    // "silla", with the ll kept together.
    RPW04R03A02()
        : RPCompleteWordList({{"es", "co", "ba"},
                              {"es", "ta", "tua"},
                              {"is", "la"},
                              {"pi", "so"},
                              {"sa", "la", "me"},
                              {"sa", "po"},
                              {"sé", "mo", "la"},
                              {"si", "lla"},
                              {"so", "pa"},
                              {"su", "bir"},
                              {"su", "ma"}}) {}
};

struct RPW04R03A06 : RPCompleteWordList {
    // The syllables of "pino" make a word of their own here and also end "pepino", so a syllable
    // may occur in several rows.
    RPW04R03A06()
        : RPCompleteWordList({{"a", "ni", "mal"},
                              {"es", "pi", "na"},
                              {"la", "na"},
                              {"li", "món"},
                              {"lu", "na"},
                              {"ma", "ní"},
                              {"ma", "no"},
                              {"ma", "pa"},
                              {"mo", "no"},
                              {"pe", "na"},
                              {"pe", "pi", "no"},
                              {"pi", "no"},
                              {"po", "me", "lo"}}) {}
};

struct RPW04R03A10 : RPCompleteWordList {
    // "estatua" is in this list and in that of RPW04R03A02; each struct spells it out for itself,
    // so a change goes in both.
    RPW04R03A10()
        : RPCompleteWordList({{"an", "te", "na"},
                              {"es", "ta", "tua"},
                              {"pa", "ti", "nes"},
                              {"pe", "lo", "ta"},
                              {"ta", "pa"},
                              {"ti", "món"},
                              {"ti", "na"},
                              {"tin", "ta"},
                              {"to", "ma", "te"},
                              {"tu", "li", "pán"},
                              {"tu", "na"},
                              {"tú", "nel"}}) {}
};

class W04R03A02 : public CompleteWord {};
class W04R03A06 : public CompleteWord {};
class W04R03A10 : public CompleteWord {};

QUIMBOR_COMPONENT(W04R03A02);
QUIMBOR_COMPONENT(W04R03A06);
QUIMBOR_COMPONENT(W04R03A10);
QUIMBOR_SLOT(W04R03A02, RPW04R03A02);
QUIMBOR_SLOT(W04R03A06, RPW04R03A06);
QUIMBOR_SLOT(W04R03A10, RPW04R03A10);

}  // namespace
}  // namespace quimbor
