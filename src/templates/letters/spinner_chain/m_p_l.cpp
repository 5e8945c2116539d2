/*
 * Fills the m, p and l spinner tables; each constructor runs after its base's and adds one
 * consonant to what that one set.
 */
#include "templates/letters/spinner_chain/m_p_l.h"

namespace quimbor {
using namespace spinner_rows;

RPW03R03A01::RPW03R03A01() {
    introLetter = "m";
    introVowels = {"a", "e", "i", "o", "u"};
    introWords = {"mapa", "melón", "mina", "mora", "mula"};
    // One delay for each of the five words, all zero.
    introWordsDelays = std::vector<float>(5, 0);
    backgroundColor = Color::Hex(0xFFCCB3);
    AddConsonant(kM);
}

RPW03R03A05::RPW03R03A05() {
    introLetter = "p";
    introWords = {"palo", "pelota", "pino", "pomelo", "puma"};
    AddConsonant(kP);
}

RPW03R03A09::RPW03R03A09() {
    introLetter = "l";
    introWords = {"lana", "león", "limón", "loro", "luna"};
    AddConsonant(kL);
}

}  // namespace quimbor
