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

// The letter board of the table's one vowel, whose modes send the codes that its slot's description lists, unless a
// world's activity sets others.
class PlayWithVowel : public PlayWithVowelModes {
protected:
    Routine<> StartActivity() override;
};

// A vowel's letter board that sends its result under `BoardCode`, and each of its modes (ship, tracing, song,
// colouring) its own under the four codes given after it.
template <CodigoActividadKVT BoardCode, CodigoActividadKVT ShipCode, CodigoActividadKVT WriteCode,
          CodigoActividadKVT SongCode, CodigoActividadKVT PaintCode>
class VowelBoardWithCodes : public PlayWithVowel {
protected:
    Routine<> LoadGameObjectsScripts() override {
        co_await PlayWithVowel::LoadGameObjectsScripts();
        activityCode = BoardCode;
        shipActivityCode = ShipCode;
        writeActivityCode = WriteCode;
        songActivityCode = SongCode;
        paintActivityCode = PaintCode;
    }
};

}  // namespace quimbor
