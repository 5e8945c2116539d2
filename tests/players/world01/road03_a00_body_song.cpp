/*
 * Registers a player with no turn function, expecting 16 either way.
 */
#include "players/player.h"

namespace quimbor {
namespace {

const bool added = AddPlayer({.slot = "W01R03A00", .best = 16, .worst = 16});

}  // namespace
}  // namespace quimbor
