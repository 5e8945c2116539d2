/*
 * Fills the tables of three spinners that start their grids from one shared list of rows. The f
 * and j constructors push their own rows at its end, and take their audio path from the first,
 * whose constructor runs before theirs.
 */
#include "templates/letters/spinner_chain/r_c_f_j.h"

namespace quimbor {
namespace {

using namespace spinner_rows;

const std::vector<Strings> kUpToCQ = {kM, kP, kL, kAl, kS, kAs, kN, kAn, kT, kD, kB, kR, kRr, kCQ};

}  // namespace

// A single r starts the syllable strong, so it is said by the same recording as the double one.
RPW06R03A01::RPW06R03A01() {
    PreloadParentData();
    textMatrix = kUpToCQ;
    roadAudiosPath = "Sounds/World06/Road03/Silabas/";
    for (const std::string& strong : {"rra", "rre", "rri", "rro"}) {
        // "rra" without its first two letters is "a", which gives "Ra", said by the "rra" clip.
        const std::string single = "R" + strong.substr(2);
        spinTexts.push_back(single);
        spinInstAudios[single] = spinHintAudios[single] = roadAudiosPath + strong;
    }
    AddSyllables({"Rra", "Rre", "Rri", "Rro"});
    AddSyllables(kCQ);
}

RPW06R03A05::RPW06R03A05() {
    introLetter = "f";
    introWords = {"familia", "feliz", "fideos", "foca", "funicular"};
    PreloadParentData();
    textMatrix = kUpToCQ;
    textMatrix.push_back(kF);
    AddSyllables(kF);
}

RPW06R03A09::RPW06R03A09() {
    introLetter = "j";
    introWords = {"jarrón", "jefe", "jirafa", "joya", "jugar"};
    PreloadParentData();
    textMatrix = kUpToCQ;
    // The f row is pushed again, since the assignment above dropped the inherited grid.
    textMatrix.push_back(kF);
    textMatrix.push_back(kJ);
    AddSyllables(kJ);
}

}  // namespace quimbor
