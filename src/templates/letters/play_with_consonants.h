#pragma once

#include "templates/letters/timed_letter_game.h"

namespace quimbor {

// The letter board of two consonants at once. The ship brings the words of both in a random mix, the child writes the
// first letter and then the second, and the timed game has her find both in a verse of the pair.
class PlayWithConsonants : public TimedLetterGame {
protected:
    void LoadCharacterSpritesAudiosPrefabs() override;
    void LoadSpriteWords() override;
    Routine<> CharacterIntro() override;
    void OnModeSelected(MODE mode) override;
    void OnActionButton() override;
    void OnNextButton() override;
    Routine<> ShipNextWordSequence() override;
    Routine<> TraceIntroSequence() override;
    Routine<> TraceCompleteSequence() override;
    std::string TracePraise() const override;

    // Which letter is being written, or was last shown by the ship.
    int _currentCharacterIndex = 0;
    // The ship's words of each letter shown so far.
    std::map<std::string, int> _characterWordCount;
    std::map<std::string, Ref<Node>> _traceGameObjects;

private:
    const std::string& CurrentLetter() const { return _currentCharacter.at(_currentCharacterIndex); }
    // The two letters joined, which name the pair's folder, verse and picture.
    std::string Pair() const;
    int WordTotal() const;
    // Both written forms, large enough to read, one above the other.
    void ShowBothForms();
};

}  // namespace quimbor
