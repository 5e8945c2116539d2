#pragma once

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "players/player.h"

namespace quimbor {

// The spoken clips that began before the one spoken before them had ended, each as "clip over clip": she cannot read,
// so she must hear each sentence whole.
inline Strings SpokenOver(const std::vector<HeardClip>& heard) {
    Strings overlaps;
    const HeardClip* last = nullptr;
    for (const HeardClip& clip : heard) {
        if (clip.words.empty()) continue;
        if (last && clip.time < last->time + Assets::Load<AudioClip>(last->key)->Length() - 0.02) {
            overlaps.push_back(clip.key + " over " + last->key);
        }
        last = &clip;
    }
    return overlaps;
}

// How many of the clips heard have `part` in their key.
inline long CountHeard(const std::vector<HeardClip>& heard, std::string_view part) {
    return std::ranges::count_if(heard, [&](const HeardClip& clip) { return clip.key.find(part) != clip.key.npos; });
}

// Until the activity waits for her answer, after `settle` seconds in which it may still be closing the last turn.
inline void AwaitOpenTurn(Pupil& pupil, double settle = 0, double mostSeconds = 60) {
    if (settle > 0) pupil.Wait(settle);
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == IBaseGameLogic::GAME; }, mostSeconds));
}

// The whole game in a driver, on the real catalogue. The test fails on any logged error that it did not take.
class GameTest : public testing::Test {
protected:
    GameTest() { Restart(); }
    ~GameTest() override {
        driver.reset();
        EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
    }

    // As if the game were closed and opened again: only the data folder is kept.
    void Restart(unsigned seed = 1, const std::filesystem::path& catalogue = QUIMBOR_CATALOGUE) {
        driver.reset();
        driver.emplace(DriverOptions{.catalogue = catalogue, .dataFolder = dataFolder.Path(), .seed = seed});
    }

    // A driver command, which must succeed and log nothing.
    Reply Do(const std::string& command) {
        Reply reply = driver->Run(command);
        EXPECT_TRUE(reply["ok"] && reply["errors"].empty()) << command << ": " << reply.dump();
        return reply;
    }

    // A pupil at that slot's activity, just loaded.
    Pupil Open(const std::string& slot, Pupil::Skill skill = Pupil::Skill::Good) {
        Do("open " + slot);
        return Pupil(*driver, skill);
    }

    TemporaryFolder dataFolder;
    std::optional<Driver> driver;
};

}  // namespace quimbor
