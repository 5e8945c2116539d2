#include "templates/letters/spinner_chain/g_n_h.h"

namespace quimbor {
namespace {

const Strings kG = ResourcePathSpinners::RowOf("G");
// Before e and i the g keeps its sound with a u.
const Strings kGu = {"Ga", "Gue", "Gui", "Go", "Gu"};
const Strings kÑ = ResourcePathSpinners::RowOf("Ñ");
const Strings kH = ResourcePathSpinners::RowOf("H");

}  // namespace

// Ga, Go and Gu stand in both rows of g, but are offered and said once.
RPW07R03A01::RPW07R03A01() {
    PreloadParentData();
    textMatrix.push_back(kG);
    textMatrix.push_back(kGu);
    roadAudiosPath = "Sounds/World07/Road03/Silabas/";
    AddSyllables(kG);
    AddSyllables({"Gue", "Gui"});
}

// The recordings of the ñ are named with "nh": "Ña" is "nha".
RPW07R03A05::RPW07R03A05() {
    introLetter = "ñ";
    introWords = {"caña", "muñeca", "meñique", "moño", "añañuca"};
    PreloadParentData();
    textMatrix.push_back(kÑ);
    for (const std::string& syllable : kÑ) {
        spinTexts.push_back(syllable);
        spinInstAudios[syllable] = spinHintAudios[syllable] =
            roadAudiosPath + "nh" + syllable.substr(syllable.size() - 1);
    }
}

RPW07R03A09::RPW07R03A09() {
    introLetter = "h";
    introWords = {"hada", "helado", "hilo", "hojas", "humo"};
    PreloadParentData();
    textMatrix.push_back(kH);
    AddSyllables(kH);
}

}  // namespace quimbor
