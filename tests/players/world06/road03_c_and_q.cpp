#include "players/letters/letter_player.h"
#include "players/word_boards.h"
#include "players/world03/road03_spinners.h"

namespace quimbor {
namespace {

// The spinner and word games of c and q, which no button opens; like the c and q board, they send no result.
const bool added[] = {
    AddPlayer({.slot = "W06R03A01CQ", .turn = PressTheSameSyllable, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W06R03A02CQ", .turn = DragTheNextSyllable, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W06R03A03CQ", .turn = PutAWordInItsGap, .best = 16, .worst = 0}),
};

}  // namespace
}  // namespace quimbor
