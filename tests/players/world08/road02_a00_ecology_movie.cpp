#include "players/player.h"

namespace quimbor {
namespace {

// The ecology film is only watched, and earns its three stars by being watched.
const bool added = AddPlayer({.slot = "W08R02A00", .best = 16, .worst = 16});

}  // namespace
}  // namespace quimbor
