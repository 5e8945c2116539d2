#include "worlds/world05/road03/spinner_tables.h"

namespace quimbor {
namespace {

const Strings kM = ResourcePathSpinners::RowOf("M");
const Strings kP = ResourcePathSpinners::RowOf("P");
const Strings kL = ResourcePathSpinners::RowOf("L");
const Strings kS = ResourcePathSpinners::RowOf("S");
const Strings kN = ResourcePathSpinners::RowOf("N");
const Strings kT = ResourcePathSpinners::RowOf("T");
const Strings kD = ResourcePathSpinners::RowOf("D");
const Strings kB = ResourcePathSpinners::RowOf("B");
// "Il", "Ol", "Ul", "Os", "In" and "On" stand in these rows and have no clips.
const Strings kAl = ResourcePathSpinners::InverseRowOf("l");
const Strings kAs = ResourcePathSpinners::InverseRowOf("s");
const Strings kAn = ResourcePathSpinners::InverseRowOf("n");

}  // namespace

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
    textMatrix = {kM, kP, kL, kAl, kS, kAs, kN, kAn, kT, kD, kB};
    AddSyllables(kB);
}

}  // namespace quimbor
