/*
 * Gives three word-completion activities, for ch, v and ll, their words cut into syllables. The
 * tables hold all that differs between them: the three activity classes add nothing to
 * CompleteWord, and each is registered as a component with its table in a slot.
 */
#include "templates/words/complete_word.h"

namespace quimbor {
namespace {

// The words of ch, to which no button leads.
struct RPW08R03A02 : RPCompleteWordList {
    // The pieces of an entry, joined in order, spell the whole word, accents included: chim, pan,
    // cé gives chimpancé. The digraph ch stays inside one piece.
    RPW08R03A02()
        : RPCompleteWordList({{"cha", "ran", "go"},
                              {"cha", "que", "ta"},
                              {"char", "qui", "cán"},
                              {"chim", "pan", "cé"},
                              {"chis", "me"},
                              {"cho", "clo"},
                              {"chu", "pa", "lla"},
                              {"en", "chu", "fe"},
                              {"gan", "cho"},
                              {"le", "che"},
                              {"le", "chu", "ga"},
                              {"sal", "chi", "cha"},
                              {"te", "cho"}}) {}
};

// Vowels spoken together stay in one piece, as in vien-to and vio-lín, and a piece may be a single
// letter, as in u-va.
struct RPW08R03A06 : RPCompleteWordList {
    RPW08R03A06()
        : RPCompleteWordList({{"chi", "vo"},
                              {"hue", "vo"},
                              {"jue", "ves"},
                              {"u", "va"},
                              {"va", "lien", "te"},
                              {"va", "so"},
                              {"vál", "vu", "la"},
                              {"ve", "na", "do"},
                              {"ven", "ta", "na"},
                              {"vie", "jo"},
                              {"vien", "to"},
                              {"vio", "lín"},
                              {"vi", "ta", "mi", "na"},
                              {"vo", "lan", "tín"}}) {}
};

// These are the thirteen words of the ll board's list, here in alphabetical order and cut so that
// ll opens its syllable: mue-lle, not muel-le. A word changed in one list has to be changed in the
// other to keep them matched.
struct RPW08R03A10 : RPCompleteWordList {
    RPW08R03A10()
        : RPCompleteWordList({{"ca", "ba", "lle", "ro"},
                              {"ca", "ba", "llo"},
                              {"chi", "qui", "llo"},
                              {"ga", "lli", "na"},
                              {"la", "dri", "llo"},
                              {"llan", "ta"},
                              {"llo", "rón"},
                              {"llu", "via"},
                              {"mue", "lle"},
                              {"or", "gu", "llo"},
                              {"po", "lli", "tos"},
                              {"ser", "vi", "lle", "ta"},
                              {"za", "pa", "ti", "lla"}}) {}
};

class W08R03A02 : public CompleteWord {};
class W08R03A06 : public CompleteWord {};
class W08R03A10 : public CompleteWord {};

QUIMBOR_COMPONENT(W08R03A02);
QUIMBOR_COMPONENT(W08R03A06);
QUIMBOR_COMPONENT(W08R03A10);
// The slot name ends in CH, unlike the names of its table and component.
QUIMBOR_SLOT(W08R03A02CH, RPW08R03A02);
QUIMBOR_SLOT(W08R03A06, RPW08R03A06);
QUIMBOR_SLOT(W08R03A10, RPW08R03A10);

}  // namespace
}  // namespace quimbor
