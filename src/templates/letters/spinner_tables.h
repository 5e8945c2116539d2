#pragma once

#include "activity_frame/tables/resource_paths.h"
#include "support/unicode.h"

namespace quimbor {

// The syllable spinners' tables form a chain: each derives from the one before and adds its consonant's syllables.
struct ResourcePathSpinners : ResourcePathsActivity {
    static constexpr auto kInstruction = "Presiona la sílaba que es igual al modelo.";

    ResourcePathSpinners() { SetOpening("audiointro", "instruccion", spinInstTexts); }

    // Remembers what the earlier links made, before this one adds its own.
    void PreloadParentData() {
        spinTextsPreload = spinTexts;
        spininstAudiosPreload = spinInstAudios;
        spinHintAudiosPreload = spinHintAudios;
    }
    void GenerateLastSyllableSet() { lastSyllableSet = textMatrix.at(textMatrix.size() - 1); }

    // A consonant's row, "Sa" to "Su" for "S"; and its row after the vowels, "As" to "Us".
    static Strings RowOf(const std::string& consonant) {
        Strings row;
        for (const char* vowel : {"a", "e", "i", "o", "u"}) row.push_back(consonant + vowel);
        return row;
    }
    static Strings InverseRowOf(const std::string& consonant) {
        Strings row;
        for (const char* vowel : {"A", "E", "I", "O", "U"}) row.push_back(vowel + consonant);
        return row;
    }

    std::string spinInstTexts = kInstruction;
    std::string roadAudiosPath = "Sounds/World03/Road03/Silabas/";
    int progressLimit = 8;
    int errorPenalty = 0;
    int posiblePoints = 0;

    std::string introLetter;
    Strings introVowels, introWords;
    std::vector<float> introWordsDelays;

    // The syllables on offer, and the paths of each one's instruction and hint.
    Strings spinTexts, spinTextsPreload;
    StringMap spinInstAudios, spininstAudiosPreload;
    StringMap spinHintAudios, spinHintAudiosPreload;
    // A row of five syllables for each consonant taught so far.
    std::vector<Strings> textMatrix;
    Strings lastSyllableSet = Strings(5);

protected:
    // A later link's consonant: its row goes under the earlier ones, and its syllables after theirs, each spoken by
    // the clip of its name in the road's syllable folder.
    void AddConsonant(const Strings& syllables) {
        textMatrix.push_back(syllables);
        if (textMatrix.size() > 1) PreloadParentData();
        AddSyllables(syllables);
    }
    // Syllables that have clips, after those of the earlier links; each is said by the clip of its name in the road's
    // syllable folder.
    void AddSyllables(const Strings& syllables) {
        for (const std::string& syllable : syllables) {
            spinTexts.push_back(syllable);
            spinInstAudios[syllable] = spinHintAudios[syllable] = roadAudiosPath + ToLower(syllable);
        }
    }
};

// The rows that the links of the chain write into their grids, a consonant each. "Il", "Ol", "Ul", "Os", "In" and
// "On" stand in the rows after the vowels, and "Ru" and "Rru" in theirs, without clips.
namespace spinner_rows {
inline const Strings kM = ResourcePathSpinners::RowOf("M");
inline const Strings kP = ResourcePathSpinners::RowOf("P");
inline const Strings kL = ResourcePathSpinners::RowOf("L");
inline const Strings kS = ResourcePathSpinners::RowOf("S");
inline const Strings kN = ResourcePathSpinners::RowOf("N");
inline const Strings kT = ResourcePathSpinners::RowOf("T");
inline const Strings kD = ResourcePathSpinners::RowOf("D");
inline const Strings kB = ResourcePathSpinners::RowOf("B");
inline const Strings kR = ResourcePathSpinners::RowOf("R");
inline const Strings kRr = ResourcePathSpinners::RowOf("Rr");
inline const Strings kCQ = {"Ca", "Que", "Qui", "Co", "Cu"};
inline const Strings kF = ResourcePathSpinners::RowOf("F");
inline const Strings kJ = ResourcePathSpinners::RowOf("J");
inline const Strings kAl = ResourcePathSpinners::InverseRowOf("l");
inline const Strings kAs = ResourcePathSpinners::InverseRowOf("s");
inline const Strings kAn = ResourcePathSpinners::InverseRowOf("n");
}  // namespace spinner_rows

}  // namespace quimbor
