#pragma once

#include "players/player.h"

namespace quimbor {

// One turn of each of world 2's vowel games, which the later worlds' letter roads play again.
void PressTheSameVowel(Pupil& pupil);
void SayWhetherItHasTheVowel(Pupil& pupil);
void DragTheFirstVowel(Pupil& pupil);

}  // namespace quimbor
