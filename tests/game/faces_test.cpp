/*
 * Plays two face activities through a simulated pupil: W01R01A02, where rings of eyes and mouths
 * are turned to make the face asked for, and W01R01A06, where a portrait is picked. Tests wait for
 * the activity to reach GAME before they answer, and follow it through its error, hint and
 * solution states. Where a test needs a particular face it sets the rings itself; elsewhere
 * PlayerOf plays a turn as well or as badly as the pupil's skill says.
 */
#include "engine/audio/audio_clip.h"
#include "game/game_fixture.h"
#include "widgets/expresions.h"
#include "widgets/scroll_list.h"

namespace quimbor {
namespace {

using Activity = IBaseGameLogic;

class FacesTest : public GameTest {
protected:
    // A time-out is recorded as a failure but leaves only this helper, so the calling test still
    // runs on.
    static void Await(Pupil& pupil, Globals::ACTIVITY_STATES state) {
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == state; }, 60));
    }

    // Puts a style at the front of each ring by its sibling index, with no swipe, so the face is
    // exact and does not depend on how a ring comes to rest.
    static void Wear(Pupil& pupil, const std::string& eyes, const std::string& mouth) {
        for (const auto& [list, style] : StringMap{{"EyesList", eyes}, {"MouthList", mouth}}) {
            const Ref<Node> ring = pupil.At(list);
            ring->Get<IScrollList>()->SnapToElement(ring->Child(style)->SiblingIndex());
        }
    }
};

TEST_F(FacesTest, AFaceMayBeRightInMoreThanOneWayAndASecondTryCostsNothing) {
    Pupil pupil = Open("W01R01A02");
    Await(pupil, Activity::GAME);
    // Plays the other faces correctly until the sleeping one is asked for, so its place in the
    // order does not matter.
    while (pupil.Instruction() != "Forma una carita dormida.") {
        PlayerOf("W01R01A02").turn(pupil);
        Await(pupil, Activity::GAME);
    }
    const int before = pupil.Activity()->ScoreEncapsulation();

    // The sleeping mouth alone is not enough: with bored eyes the face is wrong. Sleeping eyes are
    // then accepted even with a crying mouth.
    Wear(pupil, "Bored", "Sleeping");
    pupil.Tap(pupil.At("PawButton"));
    EXPECT_EQ(pupil.State(), Activity::ERROR);
    Await(pupil, Activity::GAME);
    Wear(pupil, "Sleeping", "Crying");
    pupil.Tap(pupil.At("PawButton"));
    // The miss takes nothing off: a score of 4 before this face must be 6 after it.
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), before + 2);
}

TEST_F(FacesTest, TheRingsTickSoftlyAndNoFasterThanOneCanHear) {
    Pupil pupil = Open("W01R01A02");
    const Ref<IScrollList> eyes = pupil.At("EyesList")->Get<IScrollList>();
    ASSERT_TRUE(pupil.WaitUntil([&] { return eyes->motion; }, 60));
    // A position in the list of heard clips, so that only what is heard from here on is examined.
    const auto before = std::ssize(pupil.Heard());
    pupil.Wait(1);

    int ticks = 0;
    for (auto clip = pupil.Heard().begin() + before; clip != pupil.Heard().end(); ++clip) {
        EXPECT_THAT(clip->key, testing::Not(testing::EndsWith("/sfx_good")));
        // The underscore at the end tells the ticks from the plain sfx_good, which the line above
        // rules out.
        if (clip->key.find("generals/sfx_good_") == std::string::npos) continue;
        ++ticks;
        EXPECT_LT(Assets::Load<AudioClip>(clip->key)->Length(), 0.1f) << clip->key;
    }
    // At least 3 shows that the rings do tick; at most 12 in the one second keeps them about 0.08
    // seconds apart on average.
    EXPECT_THAT(ticks, testing::AllOf(testing::Ge(3), testing::Le(12)));
}

// A later face's rings turn as its question is asked: they turn quietly until the child takes one.
TEST_F(FacesTest, ALaterQuestionIsNotDrownedByTheTicksOfItsRings) {
    Pupil pupil = Open("W01R01A02");
    Await(pupil, Activity::GAME);
    PlayerOf("W01R01A02").turn(pupil);
    const auto ticksSince = [&](std::ptrdiff_t from) {
        return std::count_if(pupil.Heard().begin() + from, pupil.Heard().end(), [](const HeardClip& clip) {
            return clip.key.find("generals/sfx_good_") != std::string::npos;
        });
    };
    // Counted after the first face is done, so the ticks of its own rings are left out.
    const auto before = std::ssize(pupil.Heard());
    Await(pupil, Activity::GAME);
    const Ref<IScrollList> eyes = pupil.At("EyesList")->Get<IScrollList>();
    pupil.Wait(0.1);
    ASSERT_TRUE(eyes->motion);
    // The rings must come to rest by themselves, so the whole untouched spin is covered by the
    // count below.
    ASSERT_TRUE(pupil.WaitUntil([&] { return !eyes->motion; }, 10));
    EXPECT_EQ(ticksSince(before), 0);

    const auto touched = std::ssize(pupil.Heard());
    const Vec2 front = eyes->node->Position();
    // A short pull to the left on the eyes is the child's first touch, and from then on the ticks
    // are heard again.
    pupil.Swipe(front, front + Vec2(-34, 0), 0.2);
    ASSERT_TRUE(pupil.WaitUntil([&] { return !eyes->motion; }, 3));
    EXPECT_GE(ticksSince(touched), 1);
}

TEST_F(FacesTest, TheRingsStandBesideTheEasel) {
    Pupil pupil = Open("W01R01A02");
    Await(pupil, Activity::GAME);
    const Rect easel = pupil.At("Head/Easel")->Get<Sprite>()->WorldBounds().Flat();
    for (const char* frame : {"FrameHair", "FrameEyes", "FrameMouth"}) {
        EXPECT_EQ(pupil.At(frame)->Position().x, 266) << frame;
        // Bounds are compared flat, so a panel lying at another depth but over the easel would
        // still fail.
        EXPECT_FALSE(pupil.At(std::string(frame) + "/Panel")->Get<Sprite>()->WorldBounds().Flat().Overlaps(easel));
    }
}

// The rings of a later face stand still until the question has been asked, and then spin.
TEST_F(FacesTest, TheShownSolutionCannotBeHandedInAndTheNextFaceWaitsForTheQuestion) {
    Pupil pupil = Open("W01R01A02");
    const Ref<Node> paw = pupil.At("PawButton");
    // Two wrong faces in a row bring on the solution. The wait at the top lets the first error
    // pass before the second try.
    for (int miss = 0; miss < 2; ++miss) {
        Await(pupil, Activity::GAME);
        Wear(pupil, "Tired", "Bored");
        pupil.Tap(paw);
    }
    // Opening and cancelling the dialog after the second miss must not leave the paw enabled once
    // the solution is shown.
    pupil.Tap(pupil.Activity()->MenuBarGetter()->node->Child("MapButton"));
    pupil.Wait(1.5);
    pupil.Tap(pupil.At("CancelBttn"));
    Await(pupil, Activity::AUTO_COMPLETE);
    EXPECT_FALSE(paw->Get<Button>()->Enabled());

    const Ref<IScrollList> eyes = pupil.At("EyesList")->Get<IScrollList>();
    // Looks every tenth of a second from the solution until the next turn opens, so a ring that
    // moves or can be taken too early is caught.
    while (pupil.State() != Activity::GAME) {
        ASSERT_FALSE(eyes->motion);
        ASSERT_FALSE(eyes->enable);
        pupil.Wait(0.1);
    }
    EXPECT_TRUE(pupil.Activity()->MenuBarGetter()->InstructionVisible());
    pupil.Wait(0.1);
    EXPECT_TRUE(eyes->motion);
    ASSERT_TRUE(pupil.WaitUntil([&] { return !eyes->motion; }, 5));
    // The face must show what the ring stopped on: "Sleeping" at the front means "SleepingPreview"
    // on the face.
    EXPECT_EQ(pupil.At("Head/Face/Eyes")->Get<Sprite>()->Name(), eyes->centerElement()->name + "Preview");
}

TEST_F(FacesTest, PortraitsIgnoreTapsUntilAllAreDownAndAHintCostsAPoint) {
    Pupil pupil = Open("W01R01A06", Pupil::Skill::Bad);
    const Ref<Node> left = pupil.At("W01R01A06LeftPortrait");
    ASSERT_TRUE(pupil.WaitUntil([&] { return left->Position().y == 0; }, 30));
    // The left portrait is already in place here, but the instruction is still running, so the tap
    // must change nothing.
    pupil.TapAt(left->Position());
    EXPECT_EQ(pupil.State(), Activity::INSTRUCTION);

    Await(pupil, Activity::GAME);
    PlayerOf("W01R01A06").turn(pupil);
    Await(pupil, Activity::HINT);
    Await(pupil, Activity::GAME);
    // A second pupil on the same driver carries on the same game, so the right answer follows the
    // first one's miss and hint.
    Pupil wiser(*driver, Pupil::Skill::Good);
    PlayerOf("W01R01A06").turn(wiser);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 1);
}

TEST_F(FacesTest, AfterTwoMissesTheRightPortraitComesForwardAndTheOthersRise) {
    Pupil pupil = Open("W01R01A06", Pupil::Skill::Bad);
    for (int miss = 0; miss < 2; ++miss) {
        Await(pupil, Activity::GAME);
        PlayerOf("W01R01A06").turn(pupil);
    }
    Await(pupil, Activity::AUTO_COMPLETE);
    pupil.Wait(1);
    for (const Ref<IExpresions>& portrait : pupil.Activity()->node->GetAllInTree<IExpresions>()) {
        const Ref<Node> frame = portrait->node;
        // A sprite name ending in 0 marks the right portrait.
        if (frame->Child("Expresions")->Get<Sprite>()->Name().ends_with('0')) {
            EXPECT_EQ(frame->Position(), Vec3(0, 0, 0));
            EXPECT_EQ(frame->localScale, Vec3(1));
        } else {
            // Sideways position is left out of the comparison; only the height and depth of the
            // others are fixed.
            EXPECT_EQ(Vec2(frame->Position().y, frame->Position().z), Vec2(700, 10)) << frame->name;
        }
    }
}

// The hint acts out the feeling in the voice of the child the question and the answer speak of.
TEST_F(FacesTest, EachHintIsInTheVoiceOfTheChildAskedAbout) {
    Pupil pupil = Open("W01R01A06", Pupil::Skill::Bad);
    // Each face takes two misses before its solution, so 16 misses go through 8 faces.
    for (int miss = 0; miss < 16; ++miss) {
        Await(pupil, Activity::GAME);
        PlayerOf("W01R01A06").turn(pupil);
    }
    pupil.Wait(5);
    std::string hint;
    int answers = 0;
    for (const HeardClip& clip : pupil.Heard()) {
        const std::string file = clip.key.substr(clip.key.rfind('/') + 1);
        // Clips are in the order heard, so this holds the latest hint when an answer comes up.
        if (file.starts_with("nina_") || file.starts_with("nino_")) hint = file;
        for (const auto& [answer, child] : StringMap{{"Esta niña", "nina_"}, {"Este niño", "nino_"}}) {
            if (!clip.words.starts_with(answer)) continue;
            EXPECT_THAT(hint, testing::StartsWith(child)) << clip.words;
            ++answers;
        }
    }
    // Without this count the test would also pass if no answer had been heard.
    EXPECT_EQ(answers, 8);
}

}  // namespace
}  // namespace quimbor
