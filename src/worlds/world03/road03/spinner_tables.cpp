/*
 * Flattens rows of syllables into one list, and gives each syllable a clip path that serves both
 * as its instruction and as its hint.
 */
#include "worlds/world03/road03/spinner_tables.h"

#include "core/globals.h"

namespace quimbor {
using namespace spinner_rows;

FlatSpinnerTable::FlatSpinnerTable(const std::vector<Strings>& rows, Color background) {
    SetOpening("audiointro", "instruccion", spinInstTexts);
    backgroundColor = background;
    // The folder is read from the globals at construction, so world and road must be set by then.
    // With both at "03", "Ma" gets "Sounds/World03/Road03/Silabas/ma".
    const std::string folder = "Sounds/World" + Globals::currentWorld + "/Road" + Globals::currentRoad + "/Silabas/";
    for (const Strings& row : rows) {
        for (const std::string& syllable : row) {
            spinTexts.push_back(syllable);
            spinInstAudios[syllable] = spinHintAudios[syllable] = folder + ToLower(syllable);
        }
    }
}

ResourcePathsW03R03A01::ResourcePathsW03R03A01() : FlatSpinnerTable({kM}, Color::Hex(0xFFCCB3)) {}

ResourcePathsW03R03A05::ResourcePathsW03R03A05()
    : FlatSpinnerTable({kM, kP}, Color::Hex(0x99E6E6)), textMatrix{kM, kP}, TipoDEJuego{0, 1, 2} {}

ResourcePathsW03R03A09::ResourcePathsW03R03A09()
    : FlatSpinnerTable({kM, kP, kL}, Color::Hex(0xCCE680)), textMatrix{kM, kP, kL}, TipoDEJuego{0, 1, 2, 3} {}

}  // namespace quimbor
