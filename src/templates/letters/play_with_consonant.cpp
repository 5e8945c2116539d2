/*
 * Adds the consonants' tracing instruction and timed karaoke game to the media that the base loads
 * for the letter.
 */
#include "templates/letters/play_with_consonant.h"

namespace quimbor {
namespace {

using enum LetterMode;

const Vec3 kTimerPosition{0, -268, 5};

}  // namespace

QUIMBOR_COMPONENT(PlayWithConsonant);

void PlayWithConsonant::LoadCharacterSpritesAudiosPrefabs() {
    const RPPlayWithConsonants& table = Consonants();
    LoadClip("traceIntro", table.audiosCharacterPath + "Generals/escribeletra");
    // A table that doesn't list KARAOKE never loads the game.
    if (std::ranges::find(table.modes, KARAOKE) != table.modes.end()) LoadKaraokeGame(Letter(), kTimerPosition);
    PlayWithCharacter::LoadCharacterSpritesAudiosPrefabs();
}

}  // namespace quimbor
