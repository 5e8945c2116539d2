#pragma once

#include "templates/letters/timed_letter_game.h"

namespace quimbor {

// The letter board of one consonant: the ship, the tracing, and the timed game on the letter's tongue twister.
class PlayWithConsonant : public TimedLetterGame {
protected:
    void LoadCharacterSpritesAudiosPrefabs() override;
};

}  // namespace quimbor
