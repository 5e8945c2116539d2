#pragma once

#include "players/player.h"

namespace quimbor {

// Presses the option that is the model's syllable, in whatever form each shows it; a bad pupil presses another.
void PressTheSameSyllable(Pupil& pupil);

// The syllable that a place of the spinner shows, in its one written form, lower-cased and without its blanks.
std::string ShownSyllable(Ref<Node> place);

}  // namespace quimbor
