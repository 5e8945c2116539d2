/*
 * Plays the opening of the ducks' tale once for each of its three guesses, and the ecology film
 * once through. The tale's runs wait on node scales and game states, then count the clips heard;
 * the counts build up over a run, so the closing checks also catch an earlier clip that was
 * repeated late.
 */
#include "engine/render/sprite.h"
#include "game/game_fixture.h"

namespace quimbor {
namespace {

using enum Globals::ACTIVITY_STATES;

// The ducks' tale opens with three guesses of where the ducks live; any of them opens the book.
class DucksTaleTest : public GameTest {};

TEST_F(DucksTaleTest, EachGuessAppearsAfterTheClipBeforeItAndAnyOfThemOpensTheBook) {
    for (int chosen = 0; chosen < 3; ++chosen) {
        SCOPED_TRACE(chosen);
        // Each guess is tried after a restart with its own seed, 1 to 3.
        Restart(chosen + 1);
        Pupil pupil = Open("W08R01A00");
        const auto option = [&](int i) { return pupil.At("Intro/Option0" + std::to_string(i)); };
        const auto shown = [&](int i) { return option(i)->localScale.x > 0.5f; };
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(pupil.WaitUntil([&] { return shown(i); }, 60));
            // Option 0 goes with intro03, option 1 with intro04 and option 2 with intro05; the
            // next option must still be small at that moment.
            EXPECT_EQ(CountHeard(pupil.Heard(), fmt::format("activity00/intro0{}", i + 3)), 1);
            if (i < 2) EXPECT_FALSE(shown(i + 1));
        }
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == WAIT_FOR_USER; }, 30));
        EXPECT_EQ(pupil.Instruction(), "Presiona la alternativa que te parezca.");
        EXPECT_THAT(SpokenOver(pupil.Heard()), testing::IsEmpty());
        if (chosen == 0) {
            // While she has not chosen, the mascot asks again whenever she opens the bubble.
            if (pupil.Activity()->MenuBarGetter()->InstructionVisible()) {
                pupil.Tap(pupil.At("QuibButton"));
                pupil.Wait(1);
            }
            pupil.Tap(pupil.At("QuibButton"));
            pupil.Wait(4);
            EXPECT_EQ(pupil.State(), WAIT_FOR_USER);
            // Once from the introduction itself and once from the reopened bubble; the game must
            // still be waiting for a choice.
            EXPECT_EQ(CountHeard(pupil.Heard(), "activity00/intro06"), 2);
        }

        pupil.Tap(option(chosen));
        ASSERT_TRUE(
            pupil.WaitUntil([&] { return pupil.At("Quimbor/Body")->Get<Sprite>()->Name() == "libro_pato"; }, 15));
        // The chosen picture ends half as large again, at its parent's origin. The other two are
        // judged by their sprites' visibility, not by the scale that `shown` reads.
        EXPECT_NEAR(option(chosen)->localScale.x, 1.5f, 0.02f);
        EXPECT_NEAR(glm::length(Vec2(option(chosen)->localPosition)), 0, 0.2f);
        for (int i = 0; i < 3; ++i) {
            if (i != chosen) EXPECT_FALSE(option(i)->Get<Sprite>()->visible) << i;
        }
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == GAME; }, 40));
        EXPECT_EQ(pupil.Instruction(), "Escucha el cuento y avanza.");
        for (int i = 0; i < 6; ++i) EXPECT_EQ(CountHeard(pupil.Heard(), fmt::format("activity00/intro0{}", i)), 1);
        EXPECT_EQ(CountHeard(pupil.Heard(), "activity00/intro06"), chosen == 0 ? 2 : 1);
    }
}

// The ecology film plays with the mascot's bubble closed all the way, and earns three stars.
class EcologyMovieTest : public GameTest {};

TEST_F(EcologyMovieTest, PlaysToTheEndWithTheBubbleClosed) {
    Pupil pupil = Open("W08R02A00");
    bool bubbleSeen = false;
    ASSERT_TRUE(pupil.WaitUntil(
        [&] {
            // Sampled whenever the wait tests its condition, since a single look after the film
            // would miss a bubble that opened and closed midway. Once true, it stays true.
            bubbleSeen = bubbleSeen || pupil.Activity()->MenuBarGetter()->InstructionVisible();
            return pupil.Done();
        },
        240));
    EXPECT_FALSE(bubbleSeen);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 16);
}

}  // namespace
}  // namespace quimbor
