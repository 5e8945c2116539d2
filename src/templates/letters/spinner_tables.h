#pragma once

#include "activity_frame/tables/resource_paths.h"

namespace quimbor {

// The syllable spinners' tables form a chain: each derives from the one before and adds its consonant's syllables.
struct ResourcePathSpinners : ResourcePathsActivity {
    ResourcePathSpinners() { SetOpening("audiointro", "instruccion", spinInstTexts); }

    // Remembers what the earlier links made, before this one adds its own.
    void PreloadParentData() {
        spinTextsPreload = spinTexts;
        spininstAudiosPreload = spinInstAudios;
        spinHintAudiosPreload = spinHintAudios;
    }
    void GenerateLastSyllableSet() { lastSyllableSet = textMatrix.at(textMatrix.size() - 1); }

    std::string spinInstTexts = "Presiona la sílaba que es igual al modelo.";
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
};

}  // namespace quimbor
