#pragma once

#include "players/player.h"
#include "templates/letters/play_with_character.h"

namespace quimbor {

// How a finger follows a line: how far it wobbles to either side, and how far it moves in a step on average.
struct Hand {
    float wobble = 16;
    float speed = 7;
    unsigned seed = 1;
};

// The letter's strokes in the world, each from the press to the lift.
std::vector<Curve> StrokesOf(Ref<LetterTrace> trace);
// Presses on the line's start, follows it unevenly, with halts and spurts, and lifts.
void Draw(Pupil& pupil, const Curve& line, Hand hand = {});

Ref<PlayWithCharacterBoard> BoardOf(Pupil& pupil);
// Presses the mode's button.
void ChooseMode(Pupil& pupil, LetterMode mode);

// One turn at any letter board: it goes on with the ship or the tracing, or chooses the next mode, or leaves. A mode
// that only some boards have is played by `playOwnMode`, while that mode is not complete.
void PlayLetterBoard(Pupil& pupil, const std::function<void(Pupil&)>& playOwnMode);
void PlayVowelBoard(Pupil& pupil);
// A consonant's board, whose own mode is finding the verse's letters against the clock.
void PlayConsonantBoard(Pupil& pupil);

}  // namespace quimbor
