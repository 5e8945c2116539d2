#pragma once

#include "players/player.h"

namespace quimbor {

// Presses the option that is the model's syllable, in whatever form each shows it; a bad pupil presses another.
void PressTheSameSyllable(Pupil& pupil);

}  // namespace quimbor
