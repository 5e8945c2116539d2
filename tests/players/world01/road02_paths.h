#pragma once

#include "players/player.h"

namespace quimbor {

// The finger's places, one a frame, from the open path's start to its goal. It sways to either side by `wobble`.
std::vector<Vec2> WobblyStroke(float wobble, float phase = 0);

}  // namespace quimbor
