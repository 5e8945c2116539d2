#pragma once

#include "players/player.h"

namespace quimbor {

// One turn of each vowel activity that the later worlds play again, for their rows.
void PressTheSameVowel(Pupil& pupil);
void SayWhetherItHasTheVowel(Pupil& pupil);
void DragTheFirstVowel(Pupil& pupil);

}  // namespace quimbor
