#pragma once

#include "players/player.h"

namespace quimbor {

// Turns a first card, or else a second: its pair for a good pupil, and another for a bad one.
void TurnACard(Pupil& pupil);

// A good pupil plays without the clock. A bad one picks the shortest, and never finds a pair before it runs out.
bool AddMemoryPlayer(std::string slot);

}  // namespace quimbor
