/*
 * Runs tweens, easing curves, SVG paths and the spline walker against a stepped clock and compares
 * the values they reach. Most tests start tweens on one shared card, advance by frames with Step
 * or by seconds with Pass, then read the card, the number of running tweens and the completions
 * counted. Sixty steps make a second, and a tween given no time lasts one second, which is what
 * the expected numbers rest on.
 */
#include "engine/tween/tween.h"

#include "engine/engine_fixture.h"
#include "engine/tween/spline.h"

namespace quimbor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TweenTest : public EngineTest {
protected:
    // The returned function points at the fixture, so it may be called only while the test lasts.
    std::function<void()> CountCompletion() {
        return [this] { ++completions; };
    }

    Ref<Node> card = Scene::Create("Card");
    int completions = 0;
};

TEST_F(TweenTest, EndsExactlyOnTargetAfterItsDelayAndTime) {
    card->localPosition = {1, 2, -5};
    Tween::MoveTo(card, {100.1f, 33.3f}, {.delay = 0.5f, .onComplete = CountCompletion()});
    Tween::ScaleFrom(card, 0, {.delay = 0.5f});
    // Thirty steps use up the delay. After 59 more both tweens are one frame short of their
    // second, and the next step ends them.
    Step(30);
    EXPECT_EQ(card->localPosition, Vec3(1, 2, -5));
    // ScaleFrom puts its starting value in place at once, without waiting for the delay, and
    // leaves the z scale at 1.
    EXPECT_EQ(card->localScale, Vec3(0, 0, 1));
    Step(59);
    EXPECT_EQ(Tween::Count(), 2);
    Step();
    // The comparison is exact, so the last step has to land on the target itself and not on a
    // rounded sum. The depth of -5 is kept because the target has only x and y.
    EXPECT_EQ(card->localPosition, Vec3(100.1f, 33.3f, -5));
    EXPECT_EQ(card->localScale, Vec3(1));
    EXPECT_EQ(Tween::Count(), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ANewTweenReplacesOneOfItsKindAsItBegins) {
    const Tween first = Tween::MoveTo(card, {100, 0}, {.onComplete = CountCompletion()});
    const Tween other = Tween::ScaleTo(card, 2);
    // The delayed move takes over when it begins, at 0.5 s, and not when it is made: the first
    // still runs at 0.4 s and is gone at 0.6 s. The scaling is of another kind and goes on. A
    // replaced tween does not call its onComplete, hence no completions.
    Tween::MoveTo(card, {0, 50}, {.delay = 0.5f});
    Pass(0.4);
    EXPECT_TRUE(first.Running());
    Pass(0.2);
    EXPECT_FALSE(first.Running());
    EXPECT_TRUE(other.Running());
    Pass(2);
    EXPECT_EQ(card->localPosition, Vec3(0, 50, 0));
    EXPECT_EQ(completions, 0);

    for (const char* name : {"", "", "a", "a", "b"}) Tween::Value(card, 0, 1, [](float) {}, {.name = name});
    // Five value tweens with three different names leave three, since a later one replaces an
    // earlier one of the same name. Stopping "a" then leaves two.
    EXPECT_EQ(Tween::Count(card), 3);
    Tween::StopNamed("a");
    EXPECT_EQ(Tween::Count(card), 2);
}

TEST_F(TweenTest, MovesAlongAPathEvenlyAndKeepsItsDepth) {
    card->localPosition.z = -5;
    Tween::MoveAlong(card, Curve::FromSvg("M 0 0 H 100 V 300"), {.ease = Ease::Linear});
    // The path is 100 + 300 = 400 long, so halfway is 200 along it: 100 across and 100 up.
    Pass(0.5);
    EXPECT_LT(glm::distance(card->localPosition, Vec3(100, 100, -5)), 0.1f);
    Pass(0.5);
    EXPECT_EQ(card->localPosition, Vec3(100, 300, -5));
}

TEST_F(TweenTest, ToAndByAddUp) {
    Tween::MoveTo(card, {100, 0}, {.time = 2});
    Tween::RotateTo(card, {0, 0, 30});
    Pass(0.5);
    // A By tween adds to a To tween that is still running and does not replace it. The move ends
    // at 100 + 10 and 0 + 40, and the turn at 30 + 400 = 430 degrees, which reads as 70.
    Tween::MoveBy(card, {10, 40});
    Tween::RotateBy(card, {0, 0, 400});
    Pass(2);
    EXPECT_LT(glm::distance(card->localPosition, Vec3(110, 40, 0)), 0.01f);
    EXPECT_NEAR(ToEuler(card->localRotation).z, 70, 0.05);
}

TEST_F(TweenTest, RotatesTheShortWayAndPunchesBackToRest) {
    card->localRotation = FromEuler({0, 0, 10});
    // From 10 to 330 the short way is 40 degrees backwards, so halfway is -10, read as 350. The
    // long way would pass 170 there.
    Tween::RotateTo(card, {0, 0, 330}, {.ease = Ease::Linear});
    Tween::PunchScale(card, {0.3f, 0.3f});
    Step(3);
    EXPECT_GT(card->localScale.x, 1.1f);
    Step(27);
    EXPECT_NEAR(ToEuler(card->localRotation).z, 350, 0.01);
    Pass(1);
    // A punch has to return to the exact scale it began with, or repeated punches would slowly
    // change the size.
    EXPECT_EQ(card->localScale, Vec3(1));
}

TEST_F(TweenTest, PingPongCompletesAtEveryPass) {
    float value = 0;
    Tween::Value(card, 0, 8, [&](float now) { value = now; },
                 {.time = 0.5f, .ease = Ease::Linear, .loop = Loop::PingPong, .onComplete = CountCompletion()});
    // One pass takes 0.5 s, so the samples fall at the middle and the end of each: 4, 8 going up,
    // 4, 0 coming back, 4, 8 going up again. The way back counts as a completion too, which makes
    // three.
    std::vector<float> values;
    for (int quarter = 0; quarter < 6; ++quarter) {
        Pass(0.25);
        values.push_back(std::round(value));
    }
    EXPECT_THAT(values, ElementsAre(4, 8, 4, 0, 4, 8));
    EXPECT_EQ(completions, 3);
}

TEST_F(TweenTest, StandsStillWithTimeOrItsNodeAndGoesWithTheNode) {
    const Tween tween = Tween::MoveTo(card, {100, 0}, {.onComplete = CountCompletion()});
    Time::scale = 0;
    Pass(2);
    Time::scale = 1;
    card->SetActive(false);
    Pass(2);
    EXPECT_EQ(card->localPosition, Vec3(0));
    // A tween whose node is inactive is not counted.
    EXPECT_EQ(Tween::Count(), 0);
    Destroy(card);
    Pass(2);
    EXPECT_FALSE(tween.Running());
    // Losing its node ends a tween without calling onComplete.
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, OneApartIsLeftToItsHandleWhichMayRetimeIt) {
    float slow = 0, fast = 0;
    const Tween apart = Tween::Value(card, 0, 1, [&](float x) { slow = x; }, {.ease = Ease::Linear, .apart = true});
    Tween::Value(card, 0, 1, [&](float x) { fast = x; }, {.ease = Ease::Linear, .speed = 2, .apart = true});
    Tween::Value(card, 0, 1, [](float) {});
    // Neither call touches the two tweens made apart, and Count leaves them out. The third, plain
    // tween is there to be stopped.
    Tween::StopAll();
    Tween::Stop(card);
    EXPECT_EQ(Tween::Count(), 0);
    Pass(0.5);
    EXPECT_NEAR(slow, 0.5f, 1e-4);
    // At speed 2 half a second covers the whole second of the tween, while the slow one is at its
    // middle.
    EXPECT_EQ(fast, 1);

    apart.Pause(true);
    Pass(1);
    EXPECT_NEAR(apart.Elapsed(), 0.5, 1e-4);
    apart.Pause(false);
    apart.Delay(0.5f);
    // The new delay runs first, then the tween goes on from 0.75. Hence the value is still 0.5
    // after half a second and reaches 1 a quarter of a second later. As the options are now
    // unscaled, a time scale of 0 does not hold it.
    apart.Seek(0.75);
    apart.Options()->unscaled = true;
    Time::scale = 0;
    Pass(0.5);
    EXPECT_NEAR(slow, 0.5f, 1e-4);
    Pass(0.25);
    EXPECT_EQ(slow, 1);
    EXPECT_FALSE(apart.Running());
}

TEST_F(TweenTest, OnlyThoseOfNodesThatOutliveTheSceneStepAsItChanges) {
    const Ref<Node> kept = Scene::Create("Kept");
    Scene::KeepAcrossScenes(kept);
    int leaving = 0, staying = 0;
    Tween::Value(card, 0, 1, [&](float) { ++leaving; });
    Tween::Value(kept, 0, 1, [&](float) { ++staying; }, {.apart = true});
    Scene::Load("Nowhere");
    Step(3);
    EXPECT_EQ(leaving, 0);
    // The kept node's tween steps in all three frames of the change, while the card's does not
    // step even once.
    EXPECT_EQ(staying, 3);
    Log::TakeErrors();
}

TEST_F(TweenTest, CallbacksMayStartStopAndThrow) {
    // Run from inside a completion, this stops all the plain tweens and starts fifty more, so the
    // list of tweens changes while it is being stepped.
    const auto chain = [&] {
        Tween::StopAll();
        for (int i = 0; i < 50; ++i) Tween::MoveTo(card, {7, 7}, {.time = 0});
    };
    Tween::ScaleTo(card, 2, {.loop = Loop::Repeat, .onStep = [] { throw std::runtime_error("oops"); }});
    Tween::MoveTo(card, {1, 1}, {.onComplete = chain});
    Pass(1.1);
    EXPECT_EQ(card->localPosition, Vec3(7, 7, 0));
    // The scaling repeats and its onStep throws whenever it is called, yet the log holds one
    // entry, headed by the node's name.
    EXPECT_THAT(Log::TakeErrors(), ElementsAre("Card (Tween): oops"));
}

TEST_F(TweenTest, AwaitingTellsWhetherItCompleted) {
    struct Mover : Component {
        Routine<> Run() {
            outcomes.push_back(co_await Tween::MoveTo(node, {1, 1}, {.name = "first"}));
            outcomes.push_back(co_await Tween::MoveTo(node, {2, 2}));
        }
        std::vector<bool> outcomes;
    };
    const Ref<Mover> mover = card->Add<Mover>();
    mover->StartRoutine(mover->Run());
    // The first move completes at 1 s and the second is stopped halfway, so the awaits give true
    // and then false. The extra step lets the routine resume before the outcomes are read.
    Pass(1.5);
    Tween::Stop(card);
    Step();
    EXPECT_THAT(mover->outcomes, ElementsAre(true, false));
}

TEST(Ease, EveryCurveRunsWithoutAJumpFromZeroToOne) {
    // This counts on InOutBounce being the last enumerator and on the values running on from zero.
    // A curve added after it would go untested.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(Eased(Ease(ease), i / 1000.0f), Eased(Ease(ease), (i + 1) / 1000.0f), 0.05) << ease;
        }
    }
    EXPECT_NEAR(Eased(Ease::OutBack, 0.5f), 1.0877, 1e-3);
    EXPECT_NEAR(Eased(Ease::OutBounce, 0.5f), 0.7656, 1e-3);
    // Twice 0.25 squared is 0.125.
    EXPECT_NEAR(Eased(Ease::InOutQuad, 0.25f), 0.125, 1e-3);
}

TEST(Curve, ReadsSvgPaths) {
    const struct {
        const char* path;
        float length;
        Vec2 middle;
    } cases[] = {
        {"M10,10 20,10 V40", 40, {20, 20}},
        {"m 0 0 h 30 v 40 z", 120, {30, 30}},
        {"M 100 0 A 100 100 0 0 1 -100 0", 314.2f, {0, 100}},
        {"M 100 0 A 100 100 0 1 0 0 100", 471.2f, {-70.7f, -70.7f}},
        {"M 0 0 Q 50 100 100 0 t 100 0", 295.8f, {100, 0}},
        {"M 0 0 C 0 100 100 100 100 0 s 100-100 100 0", 400, {100, 0}},
    };
    // The expected numbers follow from the shapes. In the second path the closing line is 50, so
    // the length is 30 + 40 + 50 = 120 and the middle lies 60 along, at (30, 30).
    for (const auto& [path, length, middle] : cases) {
        const Curve curve = Curve::FromSvg(path);
        EXPECT_NEAR(curve.Length(), length, 0.5) << path;
        EXPECT_LT(glm::distance(curve.At(0.5f), middle), 0.5f) << path;
    }
    // Each of these is refused, and the message has to quote the path so that the faulty one can
    // be found.
    for (const char* path : {"L 1 1", "M 0", "M 0 0 C 1 1", "M 0 0 X", "M 0 0 Z 1", "M 0 0 L 1 1 M 2 2", "M nan 0"}) {
        EXPECT_THAT([&] { Curve::FromSvg(path); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(path)));
    }
}

TEST_F(TweenTest, AWalkerCoversItsSplineEvenlyInItsTravelTime) {
    const Ref<Node> stroke = Scene::Create("Stroke");
    stroke->localPosition = {0, 5, 9};
    for (const float x : {0, 80, 200}) Scene::Create("Point", stroke)->localPosition.x = x;
    const Ref<SplineWalker> walker = card->Add<SplineWalker>();
    walker->spline = stroke->Add<BezierSpline>();
    walker->Walk();
    Step(30);
    // Halfway in time is halfway in length, x = 100, and not the middle point at 80.
    EXPECT_NEAR(card->localPosition.x, 100, 0.1);
    EXPECT_TRUE(walker->Walking());
    Step(30);
    EXPECT_FALSE(walker->Walking());
    // The walker takes x and y from the stroke, whose node stands at y = 5, but keeps its own
    // depth of 0 and not the stroke's 9.
    EXPECT_EQ(card->localPosition, Vec3(200, 5, 0));
}

}  // namespace
}  // namespace quimbor
