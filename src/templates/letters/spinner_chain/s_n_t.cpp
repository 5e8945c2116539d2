/*
 * Fills the s, n and t spinner tables. Each constructor assigns its grid whole, so the row order
 * may differ from link to link and no row of its base's grid is left over.
 */
#include "templates/letters/spinner_chain/s_n_t.h"

namespace quimbor {
using namespace spinner_rows;

RPW04R03A01::RPW04R03A01() {
    introLetter = "s";
    introWords = {"sapo", "serrucho", "silla", "sol", "suma"};
    PreloadParentData();
    textMatrix = {kM, kP, kL, kAl, kAs, kS};
    roadAudiosPath = "Sounds/World04/Road03/Silabas/";
    // Named one by one, apart from the grid: a row there doesn't by itself add its syllables.
    AddSyllables({"Al", "El", "As", "Es", "Is", "Us"});
    AddSyllables(kS);
}

RPW04R03A05::RPW04R03A05() {
    introLetter = "n";
    introWords = {"naranja", "neblina", "niño", "noche", "nutria"};
    PreloadParentData();
    textMatrix = {kM, kP, kL, kAl, kS, kAs, kAn, kN};
    roadAudiosPath = "Sounds/World04/Road03/Silabas/";
    AddSyllables({"An", "En", "Un"});
    AddSyllables(kN);
}

RPW04R03A09::RPW04R03A09() {
    introLetter = "t";
    introWords = {"tapa", "tetera", "tina", "tomate", "tuna"};
    PreloadParentData();
    textMatrix = {kM, kP, kL, kAl, kS, kAs, kN, kAn, kT};
    AddSyllables(kT);
}

}  // namespace quimbor
