#include "game/game_fixture.h"

namespace quimbor {
namespace {

using enum Globals::ACTIVITY_STATES;
using SpokenSeriesTest = GameTest;

TEST_F(SpokenSeriesTest, AnAnswerDuringTheSeriesKeepsTheRowsOffUntilTheSecondTry) {
    Pupil bad = Open("W01R02A02", Pupil::Skill::Bad);
    const auto rowsAreOff = [&] { return !bad.At("ContainerA")->Get<Button>()->Enabled(); };
    bad.WaitUntil([&] { return !rowsAreOff(); }, 60);
    ASSERT_EQ(bad.State(), AUDIO_VO);

    PlayerOf("W01R02A02").turn(bad);
    bad.WaitUntil([&] { return !rowsAreOff(); }, 20);
    EXPECT_THAT(bad.Heard().rbegin()[1].key, testing::EndsWith("escucha"));
    EXPECT_FALSE(Utils::LiveAudios());

    Pupil good(*driver, Pupil::Skill::Good);
    PlayerOf("W01R02A02").turn(good);
    EXPECT_EQ(good.Activity()->Score(), 1);
}

}  // namespace
}  // namespace quimbor
