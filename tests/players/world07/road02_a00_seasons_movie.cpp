#include "players/player.h"

namespace quimbor {
namespace {

// The seasons film is only watched, and earns its three stars by being watched.
const bool added = AddPlayer({.slot = "W07R02A00", .best = 16, .worst = 16});

}  // namespace
}  // namespace quimbor
