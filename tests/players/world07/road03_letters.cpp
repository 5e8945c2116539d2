#include "players/letters/letter_player.h"
#include "players/letters/vowels.h"
#include "players/word_boards.h"
#include "players/world03/road03_spinners.h"

namespace quimbor {
namespace {

// The vowel o and world 2's vowel games send their results; the boards, spinners and word games of ñ and h have no
// code, so they send none, and neither do the games of g, which no button opens.
const bool added[] = {
    AddPlayer({.slot = "W07R03A00", .turn = PlayVowelBoard, .best = 16, .worst = 16}),
    AddPlayer({.slot = "W07R03A01", .turn = PressTheSameVowel, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W07R03A02", .turn = SayWhetherItHasTheVowel, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W07R03A03", .turn = DragTheFirstVowel, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W07R03A04", .turn = PlayConsonantBoard, .best = 16, .worst = 16}),
    AddPlayer({.slot = "W07R03A05", .turn = PressTheSameSyllable, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W07R03A06", .turn = DragTheNextSyllable, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W07R03A08", .turn = PlayConsonantBoard, .best = 16, .worst = 16}),
    AddPlayer({.slot = "W07R03A09", .turn = PressTheSameSyllable, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W07R03A10", .turn = DragTheNextSyllable, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W07R03A00G", .turn = PlayConsonantBoard, .best = 16, .worst = 16}),
    AddPlayer({.slot = "W07R03A01G", .turn = PressTheSameSyllable, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W07R03A02G", .turn = DragTheNextSyllable, .best = 16, .worst = 0}),
};

}  // namespace
}  // namespace quimbor
