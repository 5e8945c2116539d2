#pragma once

#include "players/player.h"

namespace quimbor {

// A good pupil solves every puzzle without the clock. A bad one takes the clock, and misses until it runs out.
Player JigsawPlayer(std::string slot);

// The loose piece that lies on top of the others, or none; and where a piece belongs.
Ref<Node> TopPiece();
Ref<Node> SocketOf(Ref<Node> piece);

}  // namespace quimbor
