/*
 * Supplies three word activities with their words, cut into syllables that spell the word when
 * read in order. The tables pass these rows to RPCompleteWordList, and the third adds a map for
 * words whose first syllable needs a sound of its own. The classes leave their behaviour to
 * CompleteWord; the macros at the end name them with their tables.
 */
#include "templates/words/complete_word.h"

namespace quimbor {
namespace {

// Rows differ in length, from "dis", "co" to "de", "por", "tis", "ta". An accent stays in the
// syllable that bears it, so "dál", "ma", "ta" joins to "dálmata".
struct RPW05R03A02 : RPCompleteWordList {
    RPW05R03A02()
        : RPCompleteWordList({{"dál", "ma", "ta"},
                              {"da", "mas", "co"},
                              {"del", "fín"},
                              {"de", "lan", "tal"},
                              {"den", "tis", "ta"},
                              {"de", "por", "tis", "ta"},
                              {"di", "bu", "jo"},
                              {"di", "na", "mi", "ta"},
                              {"di", "ne", "ro"},
                              {"dis", "co"},
                              {"do", "mi", "nó"},
                              {"du", "cha"},
                              {"du", "raz", "no"}}) {}
};

struct RPW05R03A06 : RPCompleteWordList {
    RPW05R03A06()
        : RPCompleteWordList({{"a", "bue", "la"},
                              {"ba", "lle", "na"},
                              {"Quim", "bor"},
                              {"bas", "tón"},
                              {"be", "bi", "da"},
                              {"ben", "ci", "na"},
                              {"be", "so"},
                              {"bo", "li", "tas"},
                              {"bo", "tas"},
                              {"bo", "te"},
                              {"bom", "ba"},
                              {"bu", "rro"},
                              {"lo", "bo"}}) {}
};

// A word that starts with a strong r says its first syllable so; "rre" and "rro" are strong as they stand.
struct RPW05R03A10 : RPCompleteWordList {
    // The second argument is keyed by the whole word exactly as its syllables join, capital and
    // accent included: "Ri", "car", "do" gives the key "Ricardo", with the value "Ri". The five
    // words here that begin with r have an entry, and a new one needs its own.
    RPW05R03A10()
        : RPCompleteWordList({{"ba", "rro"},
                              {"ba", "su", "ra"},
                              {"ca", "ra"},
                              {"ca", "rre", "ta"},
                              {"ja", "ra", "be"},
                              {"pa", "na", "de", "ro"},
                              {"pe", "rro"},
                              {"ra", "tón"},
                              {"re", "mo"},
                              {"Ri", "car", "do"},
                              {"ri", "sa"},
                              {"ro", "sa"}},
                             {{"ratón", "ra"}, {"remo", "re"}, {"Ricardo", "Ri"}, {"risa", "ri"}, {"rosa", "ro"}}) {}
};

class W05R03A02 : public CompleteWord {};
class W05R03A06 : public CompleteWord {};
class W05R03A10 : public CompleteWord {};

QUIMBOR_COMPONENT(W05R03A02);
QUIMBOR_COMPONENT(W05R03A06);
QUIMBOR_COMPONENT(W05R03A10);
QUIMBOR_SLOT(W05R03A02, RPW05R03A02);
QUIMBOR_SLOT(W05R03A06, RPW05R03A06);
QUIMBOR_SLOT(W05R03A10, RPW05R03A10);

}  // namespace
}  // namespace quimbor
