#include "players/letters/letter_player.h"
#include "players/word_boards.h"
#include "players/world03/road03_spinners.h"

namespace quimbor {
namespace {

// The city's letters road has no code, so it sends no result.
const bool added[] = {
    AddPlayer({.slot = "W05R03A00", .turn = PlayConsonantBoard, .best = 16, .worst = 16}),
    AddPlayer({.slot = "W05R03A01", .turn = PressTheSameSyllable, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W05R03A02", .turn = DragTheNextSyllable, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W05R03A03", .turn = PutAWordInItsGap, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W05R03A04", .turn = PlayConsonantBoard, .best = 16, .worst = 16}),
    AddPlayer({.slot = "W05R03A05", .turn = PressTheSameSyllable, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W05R03A06", .turn = DragTheNextSyllable, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W05R03A07", .turn = PutAWordInItsGap, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W05R03A08", .turn = PlayConsonantBoard, .best = 16, .worst = 16}),
    AddPlayer({.slot = "W05R03A10", .turn = DragTheNextSyllable, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W05R03A11", .turn = PutAWordInItsGap, .best = 16, .worst = 0}),
};

}  // namespace
}  // namespace quimbor
