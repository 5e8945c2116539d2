/*
 * Fills the syllable tables of three spinners. Each constructor sets its letter and example words,
 * calls PreloadParentData, lays out the rows of textMatrix and then registers syllables with
 * AddSyllables; the rows themselves are shared constants.
 */
#include "worlds/world04/road03/spinner_tables.h"

namespace quimbor {
namespace {

const Strings kM = ResourcePathSpinners::RowOf("M");
const Strings kP = ResourcePathSpinners::RowOf("P");
const Strings kL = ResourcePathSpinners::RowOf("L");
const Strings kS = ResourcePathSpinners::RowOf("S");
const Strings kN = ResourcePathSpinners::RowOf("N");
const Strings kT = ResourcePathSpinners::RowOf("T");
// "Il", "Ol", "Ul", "Os", "In" and "On" stand in these rows and have no clips.
const Strings kAl = ResourcePathSpinners::InverseRowOf("l");
const Strings kAs = ResourcePathSpinners::InverseRowOf("s");
const Strings kAn = ResourcePathSpinners::InverseRowOf("n");

}  // namespace

RPW04R03A01::RPW04R03A01() {
    introLetter = "s";
    introWords = {"sapo", "serrucho", "silla", "sol", "suma"};
    PreloadParentData();
    textMatrix = {kM, kP, kL, kAl, kAs, kS};
    roadAudiosPath = "Sounds/World04/Road03/Silabas/";
    // Listed by hand because kAl and kAs also hold "Il", "Ol", "Ul" and "Os", which have no clips;
    // passing those rows whole would add them too.
    AddSyllables({"Al", "El", "As", "Es", "Is", "Us"});
    AddSyllables(kS);
}

RPW04R03A05::RPW04R03A05() {
    introLetter = "n";
    introWords = {"naranja", "neblina", "niño", "noche", "nutria"};
    PreloadParentData();
    textMatrix = {kM, kP, kL, kAl, kS, kAs, kAn, kN};
    roadAudiosPath = "Sounds/World04/Road03/Silabas/";
    // "In" and "On" are left out of kAn for the same reason.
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
