/*
 * Registers four slots with turns shared with other worlds; the board has 16 as both its best and
 * worst, the other three have 0 as worst.
 */
#include "players/letters/letter_player.h"
#include "players/letters/vowels.h"

namespace quimbor {
namespace {

const bool added[] = {
    AddPlayer({.slot = "W03R03A00", .turn = PlayVowelBoard, .best = 16, .worst = 16}),
    AddPlayer({.slot = "W03R03A01", .turn = PressTheSameVowel, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W03R03A02", .turn = SayWhetherItHasTheVowel, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W03R03A03", .turn = DragTheFirstVowel, .best = 16, .worst = 0}),
};

}  // namespace
}  // namespace quimbor
