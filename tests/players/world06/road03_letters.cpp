#include "players/letters/letter_player.h"
#include "players/letters/vowels.h"
#include "players/word_boards.h"
#include "players/world03/road03_spinners.h"

namespace quimbor {
namespace {

// The vowel i and world 2's vowel games send their results; the boards, spinners and word games of f and j have no
// code, so they send none.
const bool added[] = {
    AddPlayer({.slot = "W06R03A00", .turn = PlayVowelBoard, .best = 16, .worst = 16}),
    AddPlayer({.slot = "W06R03A01", .turn = PressTheSameVowel, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W06R03A02", .turn = SayWhetherItHasTheVowel, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W06R03A03", .turn = DragTheFirstVowel, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W06R03A04", .turn = PlayConsonantBoard, .best = 16, .worst = 16}),
    AddPlayer({.slot = "W06R03A05", .turn = PressTheSameSyllable, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W06R03A06", .turn = DragTheNextSyllable, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W06R03A07", .turn = PutAWordInItsGap, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W06R03A08", .turn = PlayConsonantBoard, .best = 16, .worst = 16}),
    AddPlayer({.slot = "W06R03A09", .turn = PressTheSameSyllable, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W06R03A10", .turn = DragTheNextSyllable, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W06R03A11", .turn = PutAWordInItsGap, .best = 16, .worst = 0}),
};

}  // namespace
}  // namespace quimbor
