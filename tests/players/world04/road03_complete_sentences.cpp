/*
 * Static initialisation registers the same gap-filling turn for three slots, numbered four apart:
 * 3, 7 and 11.
 */
#include "players/word_boards.h"

namespace quimbor {
namespace {

const bool added[] = {
    AddPlayer({.slot = "W04R03A03", .turn = PutAWordInItsGap, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W04R03A07", .turn = PutAWordInItsGap, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W04R03A11", .turn = PutAWordInItsGap, .best = 16, .worst = 0}),
};

}  // namespace
}  // namespace quimbor
