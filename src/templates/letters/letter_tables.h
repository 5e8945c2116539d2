#pragma once

#include "activity_frame/tables/resource_paths.h"

namespace quimbor {

// What the child can do on the letter board. In MODE_SELECTION she has yet to choose.
enum class LetterMode { MODE_SELECTION, SHIP, TRACE, KARAOKE, COLORING, DICTIONARY };

// The table of a letter activity. The maps are by letter, and an instruction has "@" where the letter goes.
struct RPPlayWithCharacter : ResourcePathsActivity {
    RPPlayWithCharacter();

    Strings characters;
    StringMap instructions;
    // The verse of the karaoke mode.
    StringMap karaokeText;
    // The letter as the cursive font writes it alone.
    StringMap displayCharacter;
    // The ship's cargo.
    std::map<std::string, Strings> wordsByCharacter;
    // By their use: "introBanner" or "karaoke".
    StringMap characterSelectorStrings;
    StringMap introWord;
    // The clip that describes each section of the letter's strokes.
    std::map<std::string, Strings> traceIntros;

    std::string quibPrefab = kMascotPrefab;
    std::string quibSpriteBody = "Scholar";
    std::string characterBoard = "Prefabs/UI/InGame/PlayWithCharacter/playwithcharacterboard";
    // In the order of their buttons.
    std::vector<LetterMode> modes;

    std::string audiosCharacterPath = "Sounds/Characters/";
    std::string audiosWordsPath = kWordClips;
    std::string prefabsCharacterPath = "Prefabs/Characters/";

    void ReplaceInstruction(const std::string& key, const std::string& replaceWith);
    // Puts the "@" back in "main", "ship" and "trace".
    void RestoreInstruction();

    // The key of a file in a letter's own folder, which is the letter in capitals ("NH" for "ñ").
    std::string LetterClip(const std::string& letter, const std::string& file) const;
    std::string LetterPrefab(const std::string& letter, const std::string& file) const;

    Strings OccasionalAssets() const override;
};

// The five vowels with all their data. An activity about one of them narrows `characters`.
struct RPPlayWithVowels : RPPlayWithCharacter {
    RPPlayWithVowels();

    std::map<std::string, Color> characterColor;
    // One for each paint pot.
    std::map<std::string, std::vector<Color>> paintingColors;
    // The clip that asks for another vowel.
    std::string secondaryInstruction;

    std::string CharacterSubtitlePath(const std::string& character) const;

    Strings OccasionalAssets() const override;

private:
    void SetWords();
    void SetSongs();
    void SetPaints();
};

// One or two consonants. A world's table adds their data, and then calls SetStringsForCharacter.
struct RPPlayWithConsonants : RPPlayWithCharacter {
    RPPlayWithConsonants();

    Color colortoMarkCharacter{0, 0, 1, 1};
    static constexpr auto clockPrefabPath = "Prefabs/UI/InGame/Clock";
    static constexpr auto timerPrefabPath = "Prefabs/UI/InGame/Timer";

    // Names the first letter in the instructions and the objective.
    void SetStringsForCharacter();
    // Throws when the letter has its words already.
    void SetWordsBycharacter(const std::string& character, Strings wordList);
};

// One consonant's board: its verse (in the cursive font's marks), the word of its introduction, the ship's words and
// the clips of its strokes.
struct RPConsonantBoard : RPPlayWithConsonants {
    RPConsonantBoard(const std::string& letter, std::string verse, std::string intro, Strings words,
                     Strings strokeClips);
};

// A rare consonant, which has a picture dictionary in place of a verse.
struct RPPlayWithConsonantsKWXYZ : RPPlayWithConsonants {
    RPPlayWithConsonantsKWXYZ();

    std::string dictionaryBoard = "Prefabs/UI/InGame/PlayWithCharacter/PlayWithCharacterDictionaryBoard";
    std::string spriteText = "Prefabs/UI/InGame/PlayWithCharacter/OneSpriteTextSquare";
    std::string dictionaryIntroText = "PRIMER DICCIONARIO @";
    // The words of each page, and how each word is shown.
    std::map<int, Strings> dictionaryWords;
    StringMap dictionaryTexts;
    std::string dictionarySpritesPath = "Sprites/Characters/";

    // A word's picture and clip lie in the letter's folder, named by the word without accents.
    std::string DictionaryPicture(const std::string& word) const;
    std::string DictionaryClip(const std::string& word) const;

    Strings OccasionalAssets() const override;

protected:
    // The letter, its names in the instructions, the word of its introduction, the ship's words, the clips of its
    // strokes, and the text that opens its dictionary.
    void SetLetter(const std::string& letter, std::string intro, Strings words, std::string introText);
    // One word a page, each shown with its meaning: "kimsa: tres".
    void SetWordsWithMeanings(const std::vector<std::pair<std::string, std::string>>& pages);
};

}  // namespace quimbor
