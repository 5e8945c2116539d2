/*
 * Repeats a sung sequence by tapping the animals in the order heard. It starts the song with the
 * play button while the activity waits, and afterwards rebuilds the sequence from the clips heard
 * instead of reading it from the game.
 */
#include "players/player.h"

namespace quimbor {
namespace {

const StringMap kSingers = {{"burro", "donkey"}, {"perro", "dog"}, {"gato", "cat"}, {"gallo", "rooster"}};

// The animals that last sang one after another, even if the exit dialog came between.
Strings LastSong(const Pupil& pupil) {
    Strings song;
    // Goes backwards and inserts at the front, which restores the sung order. Other clips are
    // skipped until a singer is found; after that, one ends the song unless it is the exempted
    // key.
    for (auto clip = pupil.Heard().rbegin(); clip != pupil.Heard().rend(); ++clip) {
        const auto singer = kSingers.find(std::filesystem::path(clip->key).filename());
        if (singer != kSingers.end()) {
            song.insert(song.begin(), singer->second);
        } else if (!song.empty() && !clip->key.ends_with("quib_back_map")) {
            break;
        }
    }
    return song;
}

void RepeatTheSong(Pupil& pupil) {
    if (pupil.State() == IBaseGameLogic::WAIT_FOR_USER) return pupil.Tap(pupil.At("BtnPlay"));

    Strings song = LastSong(pupil);
    // Only the last animal is changed, and to a different one: donkey, cat becomes donkey, dog.
    // The song must not be empty here.
    if (!pupil.Good()) song.back() = song.back() == "cat" ? "dog" : "cat";
    for (const std::string& animal : song) {
        // The round may end before the song does, and the remaining taps are then dropped.
        if (pupil.State() != IBaseGameLogic::GAME) return;
        pupil.TapAt(pupil.At("SequenceCharacters/" + animal)->Position());
        pupil.Wait(0.5);
    }
}

bool MayPlayOrRepeat(Pupil& pupil) {
    return pupil.State() == IBaseGameLogic::WAIT_FOR_USER || pupil.State() == IBaseGameLogic::GAME;
}

const bool added =
    AddPlayer({.slot = "W02R01A02", .turn = RepeatTheSong, .best = 16, .worst = 0, .isTurn = MayPlayOrRepeat});

}  // namespace
}  // namespace quimbor
