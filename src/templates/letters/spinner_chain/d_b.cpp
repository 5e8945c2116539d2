/*
 * Fills the d and b spinner tables. The b constructor runs after d's, so it replaces the letter,
 * words and grid and adds its own syllables.
 */
#include "templates/letters/spinner_chain/d_b.h"

namespace quimbor {
using namespace spinner_rows;

RPW05R03A01::RPW05R03A01() {
    introLetter = "d";
    introWords = {"dado", "delantal", "dinosaurio", "dominó", "duende"};
    PreloadParentData();
    textMatrix = {kM, kP, kL, kAl, kS, kAs, kN, kAn, kT, kD};
    roadAudiosPath = "Sounds/World05/Road03/Silabas/";
    AddSyllables(kD);
}

// Its syllables' clips lie in the d link's folder.
RPW05R03A05::RPW05R03A05() {
    introLetter = "b";
    introWords = {"batería", "beso", "billete", "botón", "burro"};
    PreloadParentData();
    // Assigned whole, because d's constructor has already filled the grid.
    textMatrix = {kM, kP, kL, kAl, kS, kAs, kN, kAn, kT, kD, kB};
    AddSyllables(kB);
}

}  // namespace quimbor
