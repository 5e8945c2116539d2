/*
 * Registers the shared vowel-board turn, expecting 16 either way.
 */
#include "players/letters/letter_player.h"

namespace quimbor {
namespace {

const bool added = AddPlayer({.slot = "W02R02A00", .turn = PlayVowelBoard, .best = 16, .worst = 16});

}  // namespace
}  // namespace quimbor
