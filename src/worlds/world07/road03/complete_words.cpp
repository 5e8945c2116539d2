/*
 * Gives three word-completing activities their word lists, each word already cut into its
 * syllables. The tables hand their lists to RPCompleteWordList, and the activity classes add
 * nothing to CompleteWord, so the three differ in data alone.
 */
#include "templates/words/complete_word.h"

namespace quimbor {
namespace {

// The words of g, to which no button leads.
struct RPW07R03A02 : RPCompleteWordList {
    // Joined in order, the pieces spell the word, accents and capitals included: "á", "gui", "la"
    // is águila, and "Mi", "guel" keeps its capital.
    RPW07R03A02()
        : RPCompleteWordList({{"á", "gui", "la"},
                              {"gen", "te"},
                              {"gi", "gan", "te"},
                              {"go", "ri", "la"},
                              {"gua", "na", "co"},
                              {"guan", "tes"},
                              {"guin", "da"},
                              {"gui", "ta", "rra"},
                              {"la", "gar", "to"},
                              {"man", "gue", "ra"},
                              {"me", "ren", "gue"},
                              {"Mi", "guel"},
                              {"ge", "me", "los"}}) {}
};

// In these words the ñ opens its syllable, whether first in the word ("ñan", "dú") or inside it
// ("le", "ña").
struct RPW07R03A06 : RPCompleteWordList {
    RPW07R03A06()
        : RPCompleteWordList({{"a", "ra", "ña"},
                              {"ca", "ba", "ña"},
                              {"ca", "ña"},
                              {"le", "ña"},
                              {"ma", "ña", "na"},
                              {"me", "ñi", "que"},
                              {"mo", "ño"},
                              {"mu", "ñe", "ca"},
                              {"ni", "ño"},
                              {"ñan", "dú"},
                              {"o", "to", "ño"},
                              {"se", "ño", "ra"}}) {}
};

// Each word starts with h, and vowels said together stay in one piece: "hie", "na".
struct RPW07R03A10 : RPCompleteWordList {
    RPW07R03A10()
        : RPCompleteWordList({{"ha", "da"},
                              {"he", "la", "do"},
                              {"her", "ma", "na"},
                              {"hie", "na"},
                              {"hi", "lo"},
                              {"ho", "gar"},
                              {"hor", "mi", "ga"},
                              {"hor", "no"},
                              {"hua", "so"},
                              {"huer", "to"},
                              {"hue", "vo"},
                              {"hu", "mo"},
                              {"hi", "gue", "ra"}}) {}
};

// Separate empty types, so that each can be registered as a component of its own.
class W07R03A02 : public CompleteWord {};
class W07R03A06 : public CompleteWord {};
class W07R03A10 : public CompleteWord {};

QUIMBOR_COMPONENT(W07R03A02);
QUIMBOR_COMPONENT(W07R03A06);
QUIMBOR_COMPONENT(W07R03A10);
// This slot's name differs from its component's by a final G; the other two match theirs.
QUIMBOR_SLOT(W07R03A02G, RPW07R03A02);
QUIMBOR_SLOT(W07R03A06, RPW07R03A06);
QUIMBOR_SLOT(W07R03A10, RPW07R03A10);

}  // namespace
}  // namespace quimbor
