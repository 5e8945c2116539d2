/*
 * Supplies three word games with words already cut into syllables. Each list struct passes its
 * rows to RPCompleteWordList, and a row read from left to right spells one word. The game classes
 * add nothing to CompleteWord, so a change to the words touches only the lists.
 */
#include "templates/words/complete_word.h"

namespace quimbor {
namespace {

// The words of c and q, to which no button leads.
struct RPW06R03A02 : RPCompleteWordList {
    // Rows hold two to four pieces, as in ca-sa and ca-ma-ro-te. Spanish syllable rules decide the
    // cuts: the double r opens the second piece of co-rral, and qu stays with its vowel in
    // es-qui-mal.
    RPW06R03A02()
        : RPCompleteWordList({{"ca", "ma", "ro", "te"},
                              {"ca", "mi", "sa"},
                              {"ca", "sa"},
                              {"co", "mi", "da"},
                              {"co", "pa"},
                              {"co", "rral"},
                              {"cu", "le", "bra"},
                              {"es", "qui", "mal"},
                              {"mos", "qui", "to"},
                              {"que", "so"},
                              {"qui", "ta", "sol"},
                              {"ra", "que", "ta"}}) {}
};

struct RPW06R03A06 : RPCompleteWordList {
    // Nearly the words of the f board: firma is added and funicular left out. The closing vowels
    // of fa-mi-lia and fe-ria form a single syllable, so they are not cut.
    RPW06R03A06()
        : RPCompleteWordList({{"fai", "sán"},
                              {"fal", "da"},
                              {"fa", "mi", "lia"},
                              {"fan", "tas", "ma"},
                              {"fe", "li", "no"},
                              {"fel", "pu", "do"},
                              {"fe", "ria"},
                              {"fes", "ti", "val"},
                              {"fir", "ma"},
                              {"fo", "ca"},
                              {"fo", "ga", "ta"},
                              {"fun", "da"},
                              {"fu", "sil"}}) {}
};

struct RPW06R03A10 : RPCompleteWordList {
    // The j need not open the word: in al-me-ja and co-ne-jo it opens the last syllable. Accents
    // and capitals stay in the pieces, as in Jú-pi-ter.
    RPW06R03A10()
        : RPCompleteWordList({{"al", "me", "ja"},
                              {"co", "ne", "jo"},
                              {"ja", "ba", "li", "na"},
                              {"ja", "bón"},
                              {"ja", "món"},
                              {"ja", "rrón"},
                              {"jau", "la"},
                              {"je", "fe"},
                              {"ji", "ne", "te"},
                              {"ji", "ra", "fa"},
                              {"jo", "ven"},
                              {"jo", "ya"},
                              {"ju", "go"},
                              {"jun", "cos"},
                              {"Jú", "pi", "ter"}}) {}
};

class W06R03A02 : public CompleteWord {};
class W06R03A06 : public CompleteWord {};
class W06R03A10 : public CompleteWord {};

QUIMBOR_COMPONENT(W06R03A02);
QUIMBOR_COMPONENT(W06R03A06);
QUIMBOR_COMPONENT(W06R03A10);
// The plain name W06R03A02 is taken by a game of the vowel i, hence the CQ.
QUIMBOR_SLOT(W06R03A02CQ, RPW06R03A02);
QUIMBOR_SLOT(W06R03A06, RPW06R03A06);
QUIMBOR_SLOT(W06R03A10, RPW06R03A10);

}  // namespace
}  // namespace quimbor
