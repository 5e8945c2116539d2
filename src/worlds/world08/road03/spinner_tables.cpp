/*
 * Fills the spinner tables of ch, v and ll, each derived from the one before, so the earlier
 * constructors run first and each letter then sets its own intro and adds its syllable row.
 */
#include "worlds/world08/road03/spinner_tables.h"

namespace quimbor {

RPW08R03A01::RPW08R03A01() {
    introLetter = "ch";
    introWords = {"chapa", "Chepa", "chimenea", "choza", "chupete"};
    PreloadParentData();
    // The v and ll constructors don't set this path again.
    roadAudiosPath = "Sounds/World08/Road03/Silabas/";
    textMatrix.push_back(RowOf("Ch"));
    AddSyllables(RowOf("Ch"));
}

RPW08R03A05::RPW08R03A05() {
    introLetter = "v";
    introWords = {"vaca", "vela", "visera", "voto", "vuelo"};
    PreloadParentData();
    textMatrix.push_back(RowOf("V"));
    AddSyllables(RowOf("V"));
}

RPW08R03A09::RPW08R03A09() {
    introLetter = "ll";
    introWords = {"llave", "lleva", "gallina", "llorar", "lluvia"};
    PreloadParentData();
    textMatrix.push_back(RowOf("Ll"));
    AddSyllables(RowOf("Ll"));
}

}  // namespace quimbor
