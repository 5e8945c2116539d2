#include "players/player.h"

namespace quimbor {
namespace {

// Once nothing more is being read, she asks for one item again and leaves.
void HearTheRecap(Pupil& pupil) {
    if (pupil.WaitUntil([&] { return pupil.Done() || Utils::LiveAudios(); }, 2)) return;
    pupil.Tap(pupil.Touchable("ExpandableButtons").front());
    pupil.Wait(8);
    pupil.Tap(pupil.At("MapButton"));
}

// Every world's introduction, keys and recap are played alike, whether or not the world has them.
bool AddWatchers() {
    for (int world = 1; world <= Save::kWorlds; ++world) {
        for (const char* video : {"R00A00", "R01AKey", "R02AKey", "R03AKey"}) {
            AddPlayer({.slot = fmt::format("W{:02}{}", world, video)});
        }
        AddPlayer({.slot = fmt::format("W{:02}AOutro", world), .turn = HearTheRecap});
    }
    return true;
}

const bool added = AddWatchers();
// A movie that is a whole activity, and earns its three stars by being watched.
const bool movies = AddPlayer({.slot = "W04R02A00", .best = 16, .worst = 16});
const bool cityMovie = AddPlayer({.slot = "W05R02A00", .best = 16, .worst = 16});

}  // namespace
}  // namespace quimbor
