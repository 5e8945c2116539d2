#include "players/player.h"

namespace quimbor {
namespace {

// The animation is only watched, and earns its three stars by being seen to the end.
const bool added = AddPlayer({.slot = "W06R02A00", .best = 16, .worst = 16});

}  // namespace
}  // namespace quimbor
