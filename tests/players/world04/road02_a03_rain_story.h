#pragma once

#include "players/player.h"

namespace quimbor {

// The rain story's sound pieces wholly on screen and below the menu bar, top first.
std::vector<Ref<Node>> CluesInView(const Pupil& pupil);

}  // namespace quimbor
