#pragma once

#include <string>

#include "players/player.h"

namespace quimbor {

// Gives the slot's word machine a player: she presses the paw when the word in front suits her (a bad pupil when it
// does not), and otherwise rolls the drum on by one.
bool AddWordMachine(std::string slot);

}  // namespace quimbor
