/*
 * Plays the memory game in simulated time and checks its clock, its stages and what a tap may do
 * at each moment. Begin picks a level and waits for the first turn; FindAPair then turns two
 * matching cards and leaves the game in SKIP, from which AwaitTurn carries on to the next turn or
 * the end. The state separates the phases: GAME takes cards, SKIP covers a found pair and its
 * show, and END is final.
 */
#include "players/memory.h"

#include "game/game_fixture.h"
#include "templates/levels/stage_clock.h"
#include "templates/words/memory_card.h"

namespace quimbor {
namespace {

using Activity = IBaseGameLogic;

class MemoryTest : public GameTest {
protected:
    Pupil Begin(const std::string& level) {
        Pupil pupil = Open("W01R01A04");
        pupil.Wait(0.1);
        pupil.Tap(pupil.At("RectangleSprite/" + level));
        AwaitTurn(pupil);
        return pupil;
    }

    static void AwaitTurn(Pupil& pupil) {
        // A finished game also ends the wait, since no turn follows the last pair. A failed ASSERT
        // leaves only this helper, not the test that called it.
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Done() || pupil.State() == Activity::GAME; }, 30));
    }

    static void FindAPair(Pupil& pupil) {
        pupil.Wait(0.4);
        TurnACard(pupil);
        TurnACard(pupil);
        pupil.Wait(0.4);
        ASSERT_EQ(pupil.State(), Activity::SKIP);
    }

    // Joins the seconds shown and the clock's sprite name, so one comparison covers both, as in
    // "30 reloj0" for a full clock of the High level.
    static std::string ClockShows(Pupil& pupil) {
        return pupil.At("Timer/Time/Text")->Get<RichText>()->text + " " + pupil.At("Timer")->Get<Sprite>()->Name();
    }
};

TEST_F(MemoryTest, AClockThatRunsOutEndsTheGameWithNinePoints) {
    for (const auto& [level, seconds] : std::map<std::string, int>{{"Medium", 60}, {"High", 30}}) {
        Restart();
        Pupil pupil = Begin(level);
        EXPECT_EQ(pupil.Instruction(), "Encuentra las parejas antes de que se acabe el tiempo.");
        // Half a second past half time the text still shows the half: with 60 seconds, 29.5 are
        // left and it reads 30.
        pupil.Wait(seconds / 2 + 0.5);
        EXPECT_EQ(ClockShows(pupil), fmt::format("{} reloj30", seconds / 2));
        // This brings the total to 0.2 seconds before the end, 59.8 of 60; the 0.3 after it passes
        // the end by 0.1.
        pupil.Wait(seconds / 2 - 0.7);
        EXPECT_FALSE(pupil.Done());
        pupil.Wait(0.3);
        EXPECT_TRUE(pupil.Done());
        EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 9);
    }
}

TEST_F(MemoryTest, TheEasyLevelHasNoClock) {
    Pupil pupil = Begin("Low");
    // Longer than the 60 seconds of the Medium level, the longest clock tested here.
    pupil.Wait(90);
    EXPECT_EQ(pupil.State(), Activity::GAME);
    EXPECT_FALSE(pupil.At("Timer")->Active());
}

// The shows of a stage last longer than its clock, which would run out if they counted.
TEST_F(MemoryTest, EachStageHasAFullClockThatTheShowsDoNotUse) {
    Pupil pupil = Begin("High");
    for (const int pairs : {3, 4, 6}) {
        EXPECT_EQ(ClockShows(pupil), "30 reloj0");
        // The stages lay out 6, 8 and 12 cards, and each begins with the clock full again.
        EXPECT_EQ(std::ssize(pupil.Touchable("Cards")), 2 * pairs);
        for (int found = 0; found < pairs; ++found) {
            FindAPair(pupil);
            AwaitTurn(pupil);
        }
    }
    EXPECT_TRUE(pupil.Done());
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 16);
}

TEST_F(MemoryTest, TheClockWaitsBehindTheExitDialog) {
    Pupil pupil = Begin("High");
    pupil.Tap(pupil.At("MapButton"));
    // The High level's clock lasts 30 seconds, so it would have run out behind the dialog if it
    // were not held.
    pupil.Wait(40);
    pupil.Tap(pupil.At("CancelBttn"));
    EXPECT_EQ(pupil.State(), Activity::GAME);
    EXPECT_GE(pupil.At("Timer")->Get<StageClock>()->SecondsLeft(), 29);
}

TEST_F(MemoryTest, APairThatIsStillTurningWhenTimeRunsOutIsNotJudged) {
    // Tries the second card at every step from 22 down to 10 before the end, so that the clock
    // runs out at different points of its turning.
    for (int stepsLeft = 10; stepsLeft <= 22; ++stepsLeft) {
        Restart();
        Pupil pupil = Begin("High");
        const double end = Time::Now() + 30;
        pupil.Wait(1);
        TurnACard(pupil);
        // Measured from the current time, so whatever the first card's turn took is already taken
        // off.
        pupil.Wait(end - Time::Now() - stepsLeft * Time::kStep);
        TurnACard(pupil);
        pupil.Wait(2);
        // It was either found in time, or the game is over for good.
        EXPECT_EQ(pupil.State(), pupil.Done() ? Activity::END : Activity::SKIP) << stepsLeft;
    }
}

TEST_F(MemoryTest, TwoDifferentCardsTurnBackAndNoThirdTurnsMeanwhile) {
    Pupil pupil = Begin("Low");
    pupil.Wait(0.4);
    const std::vector<Ref<Node>> cards = pupil.Touchable("Cards");
    const auto isAnother = [&](Ref<Node> card) {
        return card->Get<MemoryCard>()->word != cards.front()->Get<MemoryCard>()->word;
    };
    pupil.Tap(cards.front());
    // A second tap on the card already turned must not count as the second choice; the different
    // card after it does.
    pupil.TapAt(cards.front()->Position());
    pupil.Tap(pupil.Choose(cards, isAnother));
    pupil.Wait(0.4);
    EXPECT_THAT(pupil.Touchable("Cards"), testing::IsEmpty());
    pupil.Wait(1);
    EXPECT_EQ(pupil.Touchable("Cards"), cards);
    for (const Ref<Node>& card : cards) EXPECT_FALSE(card->Child("Front")->Active());
}

TEST_F(MemoryTest, ATapCutsAShowShortOnceTheFaceHasGrownAndTurnsNoCard) {
    Pupil pupil = Begin("Low");
    const Vec2 onACard = pupil.At("Cards/Card05")->Position();
    // The first stage has 6 cards, so two pairs leave 4 and then 2; the third pair completes it,
    // and cutting its show brings the 8 cards of the next stage.
    for (const int cardsLeft : {4, 2, 8}) {
        FindAPair(pupil);
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.At("Expression")->Active(); }, 2));
        // This tap comes too early, while the face is still growing, and must change nothing; the
        // same tap 1.2 seconds later ends both the sound and the face.
        pupil.TapAt(onACard);
        EXPECT_EQ(pupil.State(), Activity::SKIP);
        pupil.Wait(1.2);
        EXPECT_TRUE(Utils::LiveAudios());
        pupil.TapAt(onACard);
        pupil.Wait(0.1);
        EXPECT_FALSE(Utils::LiveAudios() || pupil.At("Expression")->Active());
        EXPECT_EQ(std::ssize(pupil.Touchable("Cards")), cardsLeft);
    }
}

}  // namespace
}  // namespace quimbor
