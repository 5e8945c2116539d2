#pragma once

#include "templates/letters/play_with_character.h"

namespace quimbor {

// What the boards of one vowel and of all five share: besides the ship and the tracing, the child hears the vowel's
// song and colours its animal.
class PlayWithVowelModes : public GameLogic<RPPlayWithVowels, PlayWithCharacter> {
protected:
    void LoadCharacterSpritesAudiosPrefabs() override;
    void OnModeSelected(MODE mode) override;
    void OnActionButton() override;
    Routine<> KaraokeSequence() override;

    RPPlayWithVowels& Vowels() const { return Table(); }
    void NameTheVowelInInstructions();

private:
    Routine<> ColoringIntroSequence();
    Routine<> ColoringSequence();
};

// The letter board of the table's one vowel. A world's activity sets the codes of its modes.
class PlayWithVowel : public PlayWithVowelModes {
protected:
    Routine<> StartActivity() override;
};

}  // namespace quimbor
