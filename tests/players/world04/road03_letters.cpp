#include "players/letters/letter_player.h"
#include "players/world03/road03_spinners.h"

namespace quimbor {
namespace {

// The letters road's boards and spinners of s, n and t have no code, so they send no result.
const bool added[] = {
    AddPlayer({.slot = "W04R03A00", .turn = PlayConsonantBoard, .best = 16, .worst = 16}),
    AddPlayer({.slot = "W04R03A01", .turn = PressTheSameSyllable, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W04R03A04", .turn = PlayConsonantBoard, .best = 16, .worst = 16}),
    AddPlayer({.slot = "W04R03A05", .turn = PressTheSameSyllable, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W04R03A08", .turn = PlayConsonantBoard, .best = 16, .worst = 16}),
    AddPlayer({.slot = "W04R03A09", .turn = PressTheSameSyllable, .best = 16, .worst = 0}),
};

}  // namespace
}  // namespace quimbor
