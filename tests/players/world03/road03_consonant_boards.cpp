#include "players/letters/letter_player.h"

namespace quimbor {
namespace {

// These boards have no code of their own, so they send no result.
const bool added = AddPlayer({.slot = "W03R03A04", .turn = PlayConsonantBoard, .best = 16, .worst = 16}) &&
                   AddPlayer({.slot = "W03R03A08", .turn = PlayConsonantBoard, .best = 16, .worst = 16}) &&
                   AddPlayer({.slot = "W03R03A00M", .turn = PlayConsonantBoard, .best = 16, .worst = 16}) &&
                   AddPlayer({.slot = "W06R03A00CQ", .turn = PlayConsonantBoard, .best = 16, .worst = 16});

}  // namespace
}  // namespace quimbor
