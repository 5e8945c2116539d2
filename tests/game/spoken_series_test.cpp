/*
 * Checks that the answer rows stay disabled while the spoken series holds them, both after a
 * cancelled exit dialog and after an early wrong answer.
 */
#include "game/game_fixture.h"

namespace quimbor {
namespace {

using enum Globals::ACTIVITY_STATES;
using SpokenSeriesTest = GameTest;

TEST_F(SpokenSeriesTest, CancellingTheExitDialogInTheIntroLeavesTheRowsOff) {
    Pupil pupil = Open("W01R02A02");
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.At("Flecha")->Get<Sprite>()->visible; }, 30));
    pupil.Tap(pupil.At("MapButton"));
    pupil.Wait(1.5);
    pupil.Tap(pupil.At("CancelBttn"));
    pupil.Wait(1);

    // Without this the check on the rows would prove little, as they may be enabled once the
    // introduction is over.
    ASSERT_EQ(pupil.State(), INTRO);
    for (const auto* row : {"ContainerA", "ContainerB"}) EXPECT_FALSE(pupil.At(row)->Get<Button>()->Enabled());
}

TEST_F(SpokenSeriesTest, AnAnswerDuringTheSeriesKeepsTheRowsOffUntilTheSecondTry) {
    Pupil bad = Open("W01R02A02", Pupil::Skill::Bad);
    const auto rowsAreOff = [&] { return !bad.At("ContainerA")->Get<Button>()->Enabled(); };
    bad.WaitUntil([&] { return !rowsAreOff(); }, 60);
    ASSERT_EQ(bad.State(), AUDIO_VO);

    PlayerOf("W01R02A02").turn(bad);
    bad.WaitUntil([&] { return !rowsAreOff(); }, 20);
    // The last clip but one; it is read as soon as the rows come back on.
    EXPECT_THAT(bad.Heard().rbegin()[1].key, testing::EndsWith("escucha"));
    EXPECT_FALSE(Utils::LiveAudios());

    // A second pupil on the same driver carries on in the same scene, so the right answer is given
    // as the second try.
    Pupil good(*driver, Pupil::Skill::Good);
    PlayerOf("W01R02A02").turn(good);
    EXPECT_EQ(good.Activity()->ScoreEncapsulation(), 1);
}

}  // namespace
}  // namespace quimbor
