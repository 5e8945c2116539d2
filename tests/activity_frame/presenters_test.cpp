/*
 * Drives the score screen, reward star, loading text, stars board, mascot and waving arm in the
 * engine's test fixture, and checks what a player would see or hear. Each test makes its nodes
 * from a prefab or by hand, acts on them through their calls or through queued input, and moves
 * the engine on with Step, Pass or PassUntil before it reads sprites, clips and positions. Some
 * expectations compare Time::Now() with plain numbers, so they count on a clock that starts near
 * zero in each test.
 */
#include "activity_frame/loading_screen.h"
#include "activity_frame/particles_star.h"
#include "activity_frame/quimbor_head_front.h"
#include "activity_frame/score_screen.h"
#include "activity_frame/stars_board.h"
#include "engine/audio/audio.h"
#include "engine/engine_fixture.h"
#include "engine/input/input.h"
#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "engine/text/rich_text.h"
#include "engine/tween/tween.h"

namespace quimbor {
namespace {

class Presenters : public EngineTest {
protected:
    // Tap turns a node's position into a screen point through Camera::Main(), so the camera has to
    // stand before a test body runs.
    Presenters() {
        const Ref<Node> camera = Scene::Create("Camera");
        camera->tag = "MainCamera";
        camera->localPosition.z = -10;
        camera->Add<Camera>();
    }

    void Tap(Ref<Node> node) {
        // Press and release are both queued before a step runs; the three steps then give the
        // engine time to act on the tap.
        InputQueue::Press(Camera::Main()->WorldToScreen(node->Position()));
        InputQueue::Release();
        Step(3);
    }
};

TEST_F(Presenters, TheScoreDecidesTheStarsTheirLandingAndTheButtonThatBeckons) {
    // The scores stand on both sides of each limit: 9 is the last with one star, 10 the first with
    // two, 15 the last with two and 16 the first with three. A score of -1 still earns one star.
    // The landing is in seconds from ScoreCatch.
    const struct {
        int score, stars;
        double landing;
        const char* beckons;
    } cases[] = {{-1, 1, 0.6, "Replay"},
                 {9, 1, 0.6, "Replay"},
                 {10, 2, 0.7, "Next"},
                 {15, 2, 0.7, "Next"},
                 {16, 3, 1.4, "Next"}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.score);
        const Ref<Node> root = Instantiate("Prefabs/UI/ScoreScreen");
        const auto screen = root->Get<ScoreScreenGameLogic>();
        int completions = 0;
        screen->OnScoreComplete = [&] { ++completions; };
        const double start = Time::Now();
        screen->ScoreCatch(expected.score);

        // PassUntil stops at the landing itself, the one moment when the score is complete and
        // Next is still hidden. The four seconds after it let Next appear, and show that the
        // callback came once and was not repeated.
        ASSERT_TRUE(PassUntil([&] { return screen->ScoreComplete(); }));
        EXPECT_NEAR(Time::Now() - start, expected.landing, 0.04);
        EXPECT_FALSE(root->Child("Next")->Get<Sprite>()->visible);
        Pass(4);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(std::ranges::count_if(root->Child("Stars")->Children(), &Node::Active), expected.stars);
        EXPECT_TRUE(root->Child("Next")->Get<Sprite>()->visible);
        // A running tween is the sign of the button that beckons: Replay with one star, Next with
        // two or three.
        EXPECT_EQ(Tween::Count(root->Child(expected.beckons)), 1);
        Destroy(root);
        Step();
    }
}

TEST_F(Presenters, TheScoreScreenPraisesInTurnAndReportsItsButtons) {
    const Ref<Node> root = Instantiate("Prefabs/UI/ScoreScreen");
    const auto screen = root->Get<ScoreScreenGameLogic>();
    const auto clip = Assets::Load<AudioClip>("Generals/quimbor_bien_1");
    // The empty entry in the middle must be passed over without a pause of its own: two clips are
    // heard, and the second starts one clip length and 0.2 seconds after the first.
    screen->goodScore = {clip, nullptr, clip};
    std::string pressed;
    screen->OnReplayBttn = [&] { pressed += "replay "; };
    screen->OnHomeBttn = [&] { pressed += "home "; };
    screen->ScoreCatch(12);
    Pass(6);

    const auto heard = Audio::TakeHeard();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NEAR(heard[1].time - heard[0].time, clip->Length() + 0.2, 0.03);
    // Nothing is hooked to Next here, so its tap adds no word, and the string shows Replay and
    // Home reported in the order they were tapped.
    for (const char* button : {"Replay", "Next", "Home"}) Tap(root->Child(button));
    EXPECT_EQ(pressed, "replay home ");
}

TEST_F(Presenters, EachRewardCompletesASecondLaterAndTheStarFadesAway) {
    const Ref<Node> root = Instantiate("Prefabs/UI/RewardStar");
    const auto star = root->Child("EstrellaInicial")->Get<Sprite>();
    const auto reward = root->Get<IParticlesStar>();
    std::vector<double> completions;
    reward->OnCompleteCallback = [&] { completions.push_back(Time::Now()); };
    EXPECT_FALSE(star->visible);

    reward->Play();
    Pass(0.5);
    EXPECT_TRUE(star->visible);
    // The second play starts at 0.5 while the first still runs. Neither cancels the other: the
    // first completes at 1.0 and the second at 1.5.
    reward->Play();
    Pass(1.5);
    EXPECT_THAT(completions, testing::Pointwise(testing::DoubleNear(0.02), {1.0, 1.5}));
    EXPECT_FALSE(star->visible);
    // The star ends hidden but with full alpha, since one left transparent could not be seen at
    // its next play.
    EXPECT_EQ(star->color.a, 1);
}

TEST_F(Presenters, OnlyTheLettersThatLoadingHasReachedComeAlive) {
    const Ref<Node> root = Instantiate("Prefabs/UI/LoadingScreen");
    const auto screen = root->Get<ILoadingScreen>();
    const auto text = root->Child("ProgressText")->Get<RichText>();
    // Both letters are copied before time passes, to be compared with their later state. Until
    // progress is set, even the first letter must keep still.
    const TextCharacter first = text->Character(0), later = text->Character(7);
    Pass(1);
    EXPECT_EQ(text->Character(0).corners, first.corners);

    screen->SetProgress(0.01f);  // less than one letter
    Pass(0.5);
    screen->SetProgress(0.5f);
    // The long wait lets the bar settle at its width for half progress. By then letter 0 has taken
    // one of the screen's colours and strayed less than 6 units, while letter 7, not yet reached,
    // is exactly as it was.
    Pass(20);
    EXPECT_NEAR(Scene::Get("ProgressBarGraphic")->Get<Sprite>()->WorldBounds().Size().x, 640, 0.5);
    EXPECT_THAT(screen->colors, testing::Contains(text->Character(0).colors[0]));
    EXPECT_NE(text->Character(0).corners, first.corners);
    EXPECT_LT(glm::distance(text->Character(0).Center(), first.Center()), 6);
    EXPECT_EQ(text->Character(7).corners, later.corners);
    EXPECT_EQ(text->Character(7).colors, later.colors);
}

TEST_F(Presenters, TheStarsBoardFillsInOrderAndRegroupsTheSameMarks) {
    using enum IStarsBoard::StarType;
    const Ref<Node> root = Instantiate("Prefabs/UI/InGame/StarsBoard");
    const auto board = root->Get<IStarsBoard>();
    const auto shown = [&](const char* mark) { return root->Child(mark)->Get<SpriteAnimator>()->ClipName(); };
    board->SetNextStarTypeAs(Correct);
    board->SetNextStarTypeAs(Incorrect);
    // Places out of range are pulled back to the nearest valid one, not refused, so 99 and -3 land
    // on Star_15.
    board->SetStarTypeAt(Correct, 99, -3);
    EXPECT_EQ(shown("Star_2"), "Incorrect");
    EXPECT_EQ(shown("Star_3"), "NoScore");
    EXPECT_EQ(shown("Star_15"), "Correct");

    board->SetType(IStarsBoard::BoardType::FourStarSlot);
    // With four stars to a slot, 99 is held to the slot at index 3 and -3 to its star at index 0:
    // 3 * 4 + 0 + 1 gives Star_13.
    board->SetStarTypeAt(Incorrect, 99, -3);
    EXPECT_EQ(shown("Star_13"), "Incorrect");
    EXPECT_EQ(root->Child("Star_4")->localPosition, Vec3(-178, -25, -0.5f));

    board->SetType(IStarsBoard::BoardType::TwoStarSlot);
    // Both indexes count from zero: 1 * 2 + 1 + 1 gives Star_4, the mark that stood at x -178 in
    // the board of four and now moves to -180.
    board->SetStarTypeAt(Incorrect, 1, 1);
    EXPECT_EQ(shown("Star_4"), "Incorrect");
    EXPECT_EQ(root->Child("Star_4")->localPosition, Vec3(-180, -25, -0.5f));
}

TEST_F(Presenters, TheMascotDressesLooksAndBlinks) {
    const Ref<Node> root = Instantiate("Prefabs/Quimbor/General/QuimborFront");
    const auto mascot = root->Get<QuimborHeadFront>();
    const auto outline = root->Child("Head/Hat/BG")->Get<Sprite>();
    mascot->LoadHat("aymara");
    EXPECT_EQ(outline->GetPicture(), Assets::Load<Picture>("Quimbor/Hat/aymaraBG"));
    // An unknown hat must clear the picture; otherwise the mascot would go on wearing the one
    // before.
    mascot->LoadHat("no such hat");
    EXPECT_FALSE(outline->GetPicture());

    const auto gaze = [&] { return ToEuler(root->Child("Head/EyeLeft/EyePupil")->Rotation()).z; };
    mascot->StartEyeTracking(Vec3(0, 1000, 0));
    Step(4);
    EXPECT_NEAR(gaze(), 40, 0.1);
    Step(20);
    // A second call takes over the gaze with no stop in between.
    mascot->StartEyeTracking(Vec3(1000, 0, -1));
    Step(20);
    EXPECT_NEAR(gaze(), 90, 0.1);

    const auto lid = root->Child("Head/EyeRight/EyeLid")->Get<SpriteAnimator>();
    // The moment of the blink is only bounded: within ten seconds of waiting, yet not before the
    // clock reads 5.
    ASSERT_TRUE(PassUntil([&] { return lid->IsPlaying("EyeLidBlink"); }, 10));
    EXPECT_GE(Time::Now(), 5);
}

TEST_F(Presenters, EachPressStartsOrStopsTheWavingArm) {
    const Ref<Node> arm = Scene::Create("Arm");
    const Ref<Animation> animation = arm->Add<Animation>();
    AnimationTrack track{.path = ".", .property = AnimationTrack::Property::Position};
    // The arm moves 400 units in 4 seconds without smoothing, about 100 a second, so after one
    // second it is well past the 50 expected below.
    track.keys = {{0.f, {.numbers = glm::vec4(0)}}, {4.f, {.numbers = glm::vec4(400, 0, 0, 0)}}};
    animation->clips[std::string(ManualAnimationTest::kClip)] = {.tracks = {track}, .smooth = false};
    arm->Add<ManualAnimationTest>();
    const auto press = [&] {
        // The press is at a fixed screen point and is not aimed at the arm.
        InputQueue::Press({5, 5});
        InputQueue::Release();
        Step(2);
    };

    press();
    EXPECT_TRUE(animation->Playing());
    Pass(1);
    press();
    EXPECT_FALSE(animation->Playing());
    const float stoppedAt = arm->localPosition.x;
    EXPECT_GT(stoppedAt, 50);
    // Another second passes to prove that the arm really rests and that the flag alone did not
    // change.
    Pass(1);
    EXPECT_EQ(arm->localPosition.x, stoppedAt);
    press();
    EXPECT_TRUE(animation->Playing());
    EXPECT_LT(arm->localPosition.x, stoppedAt) << "it plays again from the start";
}

}  // namespace
}  // namespace quimbor
