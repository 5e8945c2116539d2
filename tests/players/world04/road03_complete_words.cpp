/*
 * Static initialisation registers the same syllable-dragging turn for three slots, numbered four
 * apart: 2, 6 and 10.
 */
#include "players/word_boards.h"

namespace quimbor {
namespace {

const bool added[] = {
    AddPlayer({.slot = "W04R03A02", .turn = DragTheNextSyllable, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W04R03A06", .turn = DragTheNextSyllable, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W04R03A10", .turn = DragTheNextSyllable, .best = 16, .worst = 0}),
};

}  // namespace
}  // namespace quimbor
