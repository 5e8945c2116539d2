/*
 * Runs tweens of the RueTween family on an engine that is stepped by hand, and checks their
 * values, callbacks and end. A tween made with a node as its target ends with that node, while the
 * AdHoc ones run without one. The tests on the fixture start tweens, let time go by with Pass and
 * then compare the results. The last test calls the easing function directly and needs no engine.
 */
#include "core/tween/easer.h"
#include "core/tween/rt_manager.h"
#include "core/utils/text_effects.h"
#include "engine/engine_fixture.h"
#include "engine/tween/tween.h"

namespace quimbor {
namespace {

class ValueTweens : public EngineTest {
protected:
    Ref<Node> node = Scene::Create("Target");
    float value = -1;
    RueTweener::FloatCallback store = [this](float x) { value = x; };
};

TEST_F(ValueTweens, WaitThenPingPongAndReportEachRun) {
    std::vector<float> ends;
    int finished = 0;
    // After a delay of 1 s come three runs of 1 s, the first and two loops, up, down and up again.
    // At 0.9 s not even the starting 0 has been stored; at 4 s the ends are 10, 0 and 10.
    RueTween::Float(0, 10, 1, store, node)
        .Delay(1)
        .Loops(2)
        .PingPong(true)
        .OnComplete([&] { ends.push_back(value); })
        .OnLoopsCompleted([&] { ++finished; });
    Pass(0.9);
    EXPECT_EQ(value, -1);
    Pass(3.1);
    EXPECT_THAT(ends, testing::ElementsAre(10, 0, 10));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(RueTween::Alive(), 0);
}

TEST_F(ValueTweens, EndSilentlyWithTheirTargetAndLeaveHarmlessHandles) {
    const RueTweener bound = RueTween::Time(1, node).OnComplete([] { ADD_FAILURE(); });
    RueTween::FloatAdHoc(0, 5, 1, store);
    // The node is active again before the next step, so the tween must end at the deactivation
    // itself; a later look at the node would find nothing amiss.
    node->SetActive(false);
    node->SetActive(true);
    bound.Kill(true);
    Pass(2);
    EXPECT_EQ(value, 5);
}

TEST_F(ValueTweens, OnesWithoutATargetOutliveTheScene) {
    int done = 0;
    RueTween::TimeAdHoc(1).OnComplete([&] { ++done; });
    RueTween::Time(1, node).OnComplete([] { ADD_FAILURE(); });
    Tween::StopAll();
    Scene::Load("Nowhere");
    Pass(1.1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(RueTween::Alive(), 0);
    Log::TakeErrors();
}

TEST_F(ValueTweens, AnEndedTweenIsHandedOutAgainBeyondTheReachOfItsOldHandle) {
    const RueTweener first = RueTween::FloatAdHoc(0, 1, 1, store);
    const RueTweener timer = RueTween::TimeAdHoc(1);
    Pass(1.1);
    // Both tweens have ended by now, so an unchanged count after the next two shows that they were
    // reused.
    const int made = RueTween::EverCreated();

    // The old handles reach neither the tween nor the timer that take their places.
    int done = 0;
    const RueTweener second = RueTween::Float(5, 6, 1, store, node).OnComplete([&] { ++done; });
    const RueTweener again = RueTween::Time(1, node).OnComplete([&] { ++done; });
    EXPECT_EQ(RueTween::EverCreated(), made);
    EXPECT_FALSE(first);
    first.Kill(false);
    timer.Pause(true);
    EXPECT_TRUE(second && again);
    Pass(1.1);
    EXPECT_EQ(value, 6);
    EXPECT_EQ(done, 2);

    // Timers come from a pool of their own, which can be emptied.
    RueTween::FreeMemory();
    RueTween::TimeAdHoc(1);
    EXPECT_EQ(RueTween::EverCreated(), made + 1);
    RueTween::FloatAdHoc(0, 1, 1, store);
    EXPECT_EQ(RueTween::EverCreated(), made + 1);
}

TEST_F(ValueTweens, ATweenStartedAtTheEndOfAnotherLeavesItsCallbacksAlone) {
    std::string heard;
    // The ended timer still has callbacks to run when the new one starts. Were it reused at once,
    // "next " would mix with them.
    RueTween::TimeAdHoc(1)
        .OnComplete([&] {
            heard += "first ";
            RueTween::TimeAdHoc(1).OnComplete([&] { heard += "next "; });
        })
        .OnComplete([&] { heard += "second "; })
        .OnLoopsCompleted([&] { heard += "done "; });
    Pass(1.1);
    EXPECT_EQ(heard, "first second done ");
    Pass(1);
    EXPECT_EQ(heard, "first second done next ");
    EXPECT_EQ(RueTween::Alive(), 0);
}

TEST_F(ValueTweens, OneThatThrowsEndsAlone) {
    RueTween::Generic(1, [](float) { throw std::runtime_error("broken"); }, node);
    RueTween::Generic(1, store, node);
    Pass(1);
    // One second is 60 steps; a tween that went on after its throw would log an error in each.
    EXPECT_EQ(Log::TakeErrors().size(), 1u);
    EXPECT_EQ(value, 1);
}

TEST_F(ValueTweens, AKeyedMoveReplacesTheOneWithItsId) {
    RTManagerHelper::UniqueAnimateRelativePosition(node, 1, {100, 0, 0}, 2).OnComplete([] { ADD_FAILURE(); });
    RTManagerHelper::UniqueAnimateRelativePositionSpeedBased(node, 1, {0, 50, 0}, 50);
    Pass(3);
    EXPECT_EQ(node->Position(), Vec3(0, 50, 0));
}

TEST_F(ValueTweens, ColourATextLetterByLetter) {
    const auto text = node->Add<RichText>();
    text->text = "niño";
    bool finished = false;
    Utils::InlinedKaraoke(text, colors::kBlue, colors::kRed, 1, [&] { finished = true; }, 0.5f);
    Pass(0.6);
    EXPECT_EQ(text->Character(1).colors[0], colors::kRed);
    EXPECT_EQ(text->Character(2).colors[0], colors::kBlue);
    Pass(0.8);
    EXPECT_FALSE(finished);
    Pass(0.2);
    EXPECT_TRUE(finished);
}

TEST(Easer, FollowsItsTablesAndHoldsItsEnds) {
    using enum EasingTypes;
    // InSine turns 0.6 into 0.36, the square. OutBack passes 1 on its way, and InElastic stops at
    // 0.9922. Progress beyond 1 gives 1, below 0 gives 0, and NaN gives the end value 1.
    const struct {
        EasingTypes type;
        float progress, eased;
    } cases[] = {{Linear, 0.37f, 0.37f},     {InSine, 0.6f, 0.36f},   {InCubic, 0.50001f, 0.1247f},
                 {OutBack, 0.578f, 1.0971f}, {InElastic, 1, 0.9922f}, {OutBack, 1.5f, 1},
                 {OutBack, -0.2f, 0},        {InOutSine, NAN, 1}};
    for (const auto& row : cases)
        EXPECT_NEAR(Easer::EaseValue(row.type, row.progress), row.eased, 0.002) << row.progress;
}

}  // namespace
}  // namespace quimbor
