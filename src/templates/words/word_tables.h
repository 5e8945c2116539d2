#pragma once

#include "activity_frame/tables/resource_paths.h"

namespace quimbor {

// What completing a word and ordering a sentence share.
struct RPCompleteWordSentence : ResourcePathsActivity {
    std::string CombineStringsAt(int index, std::string_view separator) const;
    Strings GetShuffledCloneAt(int index) const;

    int progressLimit = 0;
    int posiblePoints = 0;
    // An exercise each: a word as its syllables, or a sentence as its words.
    std::vector<Strings> stringArrayList;
    std::string completeWordSentencePath = "Sounds/CompleteWordSentence/";
    std::string activityPrefab;
    std::string quibPrefab = kMascotPrefab;
    std::string quibSpriteBody = "Stripes";
};

struct RPCompleteWord : RPCompleteWordSentence {
    RPCompleteWord();
    // A world's table calls it once its words are in.
    void GenerateUniqueSyllablesArray();

    std::string syllablesAudiosPath = completeWordSentencePath + "Syllables/";
    // A whole word, and the one of its syllables that is said in a way of its own.
    std::vector<std::pair<std::string, std::string>> specialSyllables;
    Strings uniqueSyllables, uniqueSpecialSyllables;
};

struct RPCompleteSentence : RPCompleteWordSentence {
    RPCompleteSentence();

    Strings stringList;
    std::string introSentence = "En la semana leí un poema.";
    // The folder of the pictures that stand for words.
    std::string spriteAsset;
    Strings specialWords = {"con", "una"};
    std::string wordsAudiosPath = kWordClips;
};

// A world's words, each as its syllables, accents and capitals kept; the tray's other syllables come from the other
// words.
struct RPCompleteWordList : RPCompleteWord {
    explicit RPCompleteWordList(std::vector<Strings> words,
                                std::vector<std::pair<std::string, std::string>> special = {}) {
        stringArrayList = std::move(words);
        specialSyllables = std::move(special);
        GenerateUniqueSyllablesArray();
    }
};

// A world's sentences twice: as their words, a picture word as an inline picture and the full stop on the last, and
// as the lines that the answer shows in the cursive hand.
struct RPCompleteSentenceList : RPCompleteSentence {
    RPCompleteSentenceList(std::vector<Strings> words, Strings lines) {
        stringArrayList = std::move(words);
        stringList = std::move(lines);
    }
};

// Dragging the syllable that a word lacks. Each word begins with one of the syllables.
struct RPDraggableSyllable : ResourcePathsActivity {
    RPDraggableSyllable();

    std::string prefabGame;
    std::string audioEsaSilabaNoEs = "Sounds/World03/Road03/DraggableSyllable/esa_silaba_no_es";
    // The words as the child sees them, accents kept.
    Strings arraySyllable, arrayTextObjectName;

protected:
    // Each syllable's and each word's clip, in the activity's sound folder, under a file named without accents.
    void SetSyllablesAndWords(Strings syllables, Strings words);
};

// Pinning a word on its picture.
struct RPPinTheLabel : ResourcePathsActivity {
    // The key names the word's picture and clip; the label shows `text`, or else the key.
    struct Palabra {
        std::string key, text, file;
    };

    RPPinTheLabel();

    int posiblePoints = 0;
    int progressLimit = 0;
    int errorPenalty = 0;
    std::string error, texto;
    std::vector<Palabra> palabras;

protected:
    // Each word's clip, in the activity's sound folder.
    void SetWords(std::vector<Palabra> words);
};

// The word machine of synonyms and antonyms.
struct RPSynonymAntonym : ResourcePathsActivity {
    RPSynonymAntonym();

    std::string audioQuibOutro = "Sounds/SynonymAntonym/outro";
    std::string prefabQuib = "Prefabs/SynonymAntonym/Quib";
    std::string prefabMachine = "Prefabs/SynonymAntonym/Machine";
    std::string prefabHint;
    Strings words, wordsToCompare;
    StringMap comparisonDict;
};

// Knowing an instrument by its sound.
struct RPIdentifyInstrument : ResourcePathsActivity {
    struct Instrument {
        std::string key, name, family;
        // One that its family's hint would not fit has its own, the clip key + "Hint".
        bool ownHint = false;
    };

    RPIdentifyInstrument();
    void RandomizeInstrumentIndexes();
    // The pictures of the options and of the answer, which a run shows only for the instruments it draws.
    Strings OccasionalAssets() const override;

    Strings instruments;
    // The order in which they are played.
    std::vector<int> instrumentIndexes;
    // Each instrument's shown name, its family, and the clip of its hint.
    StringMap instrumentsStrings, instrumentsTypes, instrumentsHints;
    std::string quibPrefab = kMascotPrefab;
    std::string cornerColorButtons = "Prefabs/World09/CornerColorButtons";
    // The mascot's body and hat, and the centre picture.
    std::string setting;

protected:
    // Each instrument's name, praise and melody are clips of the activity's folder: key, key + "Correct", key + "SFX".
    void SetInstruments(std::string culture, const std::vector<Instrument>& rows);
};

}  // namespace quimbor
