#include "players/player.h"
#include "templates/word_search/word_puzzle.h"

namespace quimbor {
namespace {

using W07Aids::WordPuzzle;
using W07Aids::WordPuzzleLetter;

void TapCell(Pupil& pupil, Ref<WordPuzzleLetter> cell) {
    pupil.TapAt(cell->node->Position());
    pupil.Wait(0.15);
}

// She taps the first and then the last letter of a word still to find; a bad pupil taps two letters that never make
// a word. A letter already red is the start of a guess that somebody left: she ends it first.
void FindAWord(Pupil& pupil) {
    const Ref<WordPuzzle> puzzle = pupil.At("Puzzle")->Get<WordPuzzle>();
    const auto started = std::ranges::find_if(
        puzzle->_Letters, [](const Ref<WordPuzzleLetter>& cell) { return cell->_Text->color == colors::kRed; });
    if (started != puzzle->_Letters.end()) {
        TapCell(pupil, puzzle->Letter((*started)->Cell() == 0 ? 1 : 0));
        return;
    }
    const std::vector<const W07Aids::WordPuzzleTuple*> missing = puzzle->Missing();
    if (missing.empty()) return;
    if (pupil.Good()) {
        TapCell(pupil, missing.front()->_One);
        TapCell(pupil, missing.front()->_Two);
    } else {
        TapCell(pupil, puzzle->Letter(0));
        TapCell(pupil, puzzle->Letter(16));
    }
}

const bool added = AddPlayer({.slot = "W07R01A03", .turn = FindAWord, .best = 16, .worst = 0});

}  // namespace
}  // namespace quimbor
