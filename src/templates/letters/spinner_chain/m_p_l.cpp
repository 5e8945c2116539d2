#include "templates/letters/spinner_chain/m_p_l.h"

#include "core/globals.h"

namespace quimbor {
namespace {

const Strings kM = {"Ma", "Me", "Mi", "Mo", "Mu"};
const Strings kP = {"Pa", "Pe", "Pi", "Po", "Pu"};
const Strings kL = {"La", "Le", "Li", "Lo", "Lu"};

}  // namespace

RPW03R03A01::RPW03R03A01() {
    introLetter = "m";
    introVowels = {"a", "e", "i", "o", "u"};
    introWords = {"mapa", "melón", "mina", "mora", "mula"};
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

FlatSpinnerTable::FlatSpinnerTable(const std::vector<Strings>& rows, Color background) {
    SetOpening("audiointro", "instruccion", spinInstTexts);
    backgroundColor = background;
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
