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

}  // namespace quimbor
