/*
 * Traces paths with a simulated finger in slot W01R02A01 and checks what the figure, the drawn
 * line, the song and the spoken clips do. The fixture opens the activity as a member, so each test
 * starts in a fresh one. Choose leads from WAIT_FOR_USER into GAME, Trace draws and keeps the
 * finger down, and the test itself releases it, which ends the try.
 */
#include "engine/render/line_renderer.h"
#include "game/game_fixture.h"
#include "players/world01/road02_paths.h"

namespace quimbor {
namespace {

using enum Globals::ACTIVITY_STATES;

class PathsTest : public GameTest {
protected:
    void Await(Globals::ACTIVITY_STATES state) {
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == state; }, 20));
    }

    // As soon as the buttons work.
    void Choose(const std::string& path) {
        // Waits on both sides of the tap: a button pressed before WAIT_FOR_USER is too early, and
        // a stroke should not begin until GAME.
        Await(WAIT_FOR_USER);
        pupil.Tap(pupil.At("ExerciseSelection/ExerciseButtons/Button" + path));
        Await(GAME);
    }

    // Leaves the finger down.
    void Trace(const std::vector<Vec2>& stroke) {
        // The stroke must hold at least one point, as the finger goes down on its front. A single
        // point just holds the figure where it is.
        pupil.Press(stroke.front());
        for (const Vec2 point : stroke) pupil.Move(point);
        pupil.Wait(0.05);
    }

    Vec2 Figure() const { return pupil.At("Exercises/Drag")->Position(); }
    bool LineIsDrawn() const { return !pupil.At("LineRenderer")->Get<LineRenderer>()->points.empty(); }

    Pupil pupil = Open("W01R02A01");
};

class WobbleTest : public PathsTest, public testing::WithParamInterface<int> {};

TEST_P(WobbleTest, EveryPathForgivesAWobblyFinger) {
    for (const char* path : {"Tissue", "Hat", "Frog", "Sailor"}) {
        Choose(path);
        // Built after Choose, once the path to follow is the chosen one. The parameter shifts the
        // wobble's phase; Range leaves out its end, so the phases are 0 to 5.
        Trace(WobblyStroke(30, GetParam()));
        pupil.Release();
        ASSERT_EQ(pupil.State(), CORRECT) << path;
    }
}
INSTANTIATE_TEST_SUITE_P(Phases, WobbleTest, testing::Range(0, 6));

TEST_F(PathsTest, ABorderTurningBackOrLettingGoSendsTheFigureToTheStart) {
    Choose("Tissue");
    const Vec2 start = Figure(), ahead = start + Vec2(100, 0);
    // Reads the last clip heard, so it has to be called right after the failure, before anything
    // else is said.
    const auto expectRestart = [&](const char* why) {
        EXPECT_EQ(Figure(), start) << why;
        EXPECT_FALSE(LineIsDrawn()) << why;
        EXPECT_THAT(pupil.Heard().back().key, testing::EndsWith("sfx_bad")) << why;
    };

    Trace({start, ahead + Vec2(0, 55)});
    expectRestart("the border");
    pupil.Release();

    // Turning back a little is forgiven. From 100 ahead the finger returns to 80 and the line
    // stays; at 70 the try is over. The limit thus lies between 20 and 30 back.
    Trace({start, ahead, ahead - Vec2(20, 0)});
    EXPECT_TRUE(LineIsDrawn());
    pupil.Move(ahead - Vec2(30, 0));
    pupil.Wait(0.05);
    expectRestart("turning back");
    pupil.Release();

    Trace({start, ahead});
    pupil.Release();
    pupil.Wait(0.05);
    expectRestart("letting go");
}

// A child who strays three times in a second would otherwise hear the song's first word three times over.
TEST_F(PathsTest, ANewTryCarriesTheSongOnFromWhereTheLastBrokeOff) {
    Choose("Sailor");
    const Ref<AudioSource> song = pupil.Activity()->node->Get<AudioSource>();
    const Vec2 start = Figure();
    Trace({start});
    pupil.Wait(1.5);
    pupil.Release();
    pupil.Wait(0.3);

    Trace({start});
    // The first try held the figure for about 1.5 s. A song begun anew would stand close to 0
    // here, while one carried on is past 1.4.
    EXPECT_GT(song->Position(), 1.4);
    EXPECT_GT(pupil.Heard().back().from, 1.4) << "heard as carrying on, not as starting again";
    Trace(WobblyStroke(0));
    pupil.Release();

    // Another path sings its own song from its start.
    Choose("Frog");
    Trace({Figure()});
    EXPECT_LT(song->Position(), 0.2);
}

TEST_F(PathsTest, TheFigureRestsAtItsGoalAndTheNextPathMayBeChosenAtOnce) {
    Choose("Sailor");
    Trace(WobblyStroke(0));
    pupil.Release();
    pupil.Wait(0.5);
    const Vec2 goal = Figure();
    // Swipes at the figure where it rests, which must no longer drag it along.
    pupil.Swipe(goal, goal - Vec2(100, 0), 0.1);
    EXPECT_EQ(Figure(), goal);

    Choose("Frog");
    // The child does nothing for ten seconds, long enough for the path's own request to be spoken
    // last.
    pupil.Wait(10);
    EXPECT_EQ(pupil.State(), GAME);
    EXPECT_THAT(pupil.Heard().back().key, testing::EndsWith("quibdragfrogtopuddle"));

    // Left to wait, she is invited to go on.
    Trace(WobblyStroke(0));
    pupil.Release();
    pupil.Wait(12);
    EXPECT_THAT(pupil.Heard().back().key, testing::EndsWith("quibcontinuewithother"));
    Choose("Hat");
    pupil.Wait(1);
    EXPECT_THAT(pupil.Heard().back().key, testing::EndsWith("quibdraghattofairy"));
}

TEST_F(PathsTest, EachSongIsSungToItsEndBeforeQuimborSpeaksAgain) {
    pupil.PlayToTheEnd();
    EXPECT_EQ(CountHeard(pupil.Heard(), "/song"), 4);
    EXPECT_THAT(SpokenOver(pupil.Heard()), testing::IsEmpty());
}

}  // namespace
}  // namespace quimbor
