#pragma once

#include <string>

#include "players/player.h"

namespace quimbor {

// The tale waits for her: at a choice, or with its page at rest.
bool TaleAwaitsHer(Pupil& pupil);
// She listens: she picks an option where the tale offers some (a bad pupil the last), else turns the page.
void ListenToTheTale(Pupil& pupil);
// Gives the slot a player that listens to its tale so.
bool AddTale(std::string slot);

}  // namespace quimbor
