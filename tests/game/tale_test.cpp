/*
 * Plays tale activities through a simulated pupil and checks what she would see and hear: pages,
 * narration, hints, dialogs, scores and dealt cards. The fixture's helpers build on each other: a
 * gesture is followed by a wait until the pages rest, so the log of heard clips can be read
 * straight afterwards. That log and the running score only grow within a game, so checks on them
 * compare against a value taken earlier or look at the last clip. The card tests restart with
 * several seeds instead, since their rule must hold for whatever is dealt.
 */
#include "engine/audio/audio_clip.h"
#include "engine/render/animation.h"
#include "game/game_fixture.h"
#include "templates/stories/tale_swipe.h"

namespace quimbor {
namespace {

using enum Globals::ACTIVITY_STATES;

class TaleTest : public GameTest {
protected:
    // She has picked an option, and the first page is in place.
    Pupil OpenAtFirstPage(const std::string& slot) {
        Pupil pupil = Open(slot);
        pupil.WaitUntil([&] { return pupil.State() == WAIT_FOR_USER; }, 90);
        pupil.Tap(pupil.Touchable("Intro").at(1));
        pupil.WaitUntil([&] { return pupil.State() == GAME; }, 90);
        Settle(pupil);
        return pupil;
    }

    // Waits up to 5 seconds for the pages to stop, then 0.2 more so that the new page's clip is
    // already in the log. Without the extra wait, LastHeard could still give the page before.
    static void Settle(Pupil& pupil) {
        EXPECT_TRUE(pupil.WaitUntil([&] { return pupil.Activity<TaleSwipe>()->PageAtRest(); }, 5));
        // The narration begins a few frames later.
        pupil.Wait(0.2);
    }

    // Drags sideways from the centre: a negative distance pulls left, towards later pages, a
    // positive one right. A distance of 0 is a press held for the given seconds.
    static void Pull(Pupil& pupil, float distance, double seconds = 0.3) {
        pupil.Swipe({0, 0}, {distance, 0}, seconds);
        Settle(pupil);
    }

    // Needs at least one clip in the log, since back() on an empty one is undefined.
    static std::string LastHeard(const Pupil& pupil) { return pupil.Heard().back().key; }
};

TEST_F(TaleTest, EachGestureLeadsToItsPageWhichIsReadOnce) {
    struct Case {
        const char* gesture;
        float distance;
        double seconds;
        int page;
    };
    // The rows run in one game, so each starts on the page where the row above ended, and their
    // order matters. The slip of -60 in 0.2 seconds stays on page 1, while the press held for a
    // second goes on from 1 to 2. Slowly right by 80 also goes on from 1 to 2, though a quick 300
    // right goes back.
    const Case cases[] = {{"back from the first", 300, 0.3, 0},
                          {"left", -300, 0.3, 1},
                          {"a tap that slips", -60, 0.2, 1},
                          {"a long press", 0, 1, 2},
                          {"right", 300, 0.3, 1},
                          {"slowly, a little right", 80, 1, 2},
                          {"left", -120, 0.1, 3},
                          {"left", -300, 0.3, 4},
                          {"on from the last", -300, 0.3, 4},
                          {"back from the last", 300, 0.3, 3}};
    Pupil pupil = OpenAtFirstPage("W01R01A00");
    for (const Case& row : cases) {
        SCOPED_TRACE(row.gesture);
        const size_t heardBefore = pupil.Heard().size();
        Pull(pupil, row.distance, row.seconds);
        // Exactly one new clip, even where the page stays: pulling back from page 0 reads page 0
        // again.
        EXPECT_EQ(pupil.Heard().size(), heardBefore + 1);
        EXPECT_THAT(LastHeard(pupil), testing::EndsWith(fmt::format("adivina{:02}", row.page)));
        EXPECT_EQ(pupil.At("TaleGameObject")->Child(row.page)->Position().x, 0);
        EXPECT_EQ(pupil.At("NextButton")->Get<Button>()->Enabled(), row.page == 4);
    }
}

TEST_F(TaleTest, ASwipeWhileThePagesGlideIsIgnored) {
    Pupil pupil = OpenAtFirstPage("W01R01A00");
    // No Settle here, so that the next swipe lands while the pages still move. Were both taken,
    // the index would be 2.
    pupil.Swipe({0, 0}, {-300, 0});
    Pull(pupil, -300);
    EXPECT_EQ(pupil.Activity<TaleSwipe>()->CurrentPageIndex(), 1);
}

TEST_F(TaleTest, TheSwipeHintComesAfterTenQuietSecondsAndGoesAtAPress) {
    Pupil pupil = OpenAtFirstPage("W01R01A00");
    const auto hintShows = [] {
        return Scene::Find("QuibSwipeHint") && Scene::Get("QuibSwipeHint")->Get<Animation>()->Playing();
    };
    // The quiet seconds count from the end of the last sound. The two waits below then place the
    // hint between 9.5 and 10.5 seconds.
    pupil.WaitUntil([] { return !Utils::LiveAudios(); }, 20);
    EXPECT_FALSE(pupil.WaitUntil(hintShows, 9.5));
    EXPECT_TRUE(pupil.WaitUntil(hintShows, 1));
    pupil.TapAt({0, 0});
    EXPECT_FALSE(hintShows());
}

TEST_F(TaleTest, TheAnimalsSingAfterTheirPageUnlessItIsTurned) {
    Pupil pupil = OpenAtFirstPage("W02R01A00");
    for (int page = 0; page < 8; ++page) Pull(pupil, -300);
    pupil.Wait(20);
    // The slash tells the narration from the song: "sonido_bremen08" would also end in "bremen08",
    // but not in "/bremen08".
    EXPECT_THAT(LastHeard(pupil), testing::EndsWith("/bremen08"));
    Pull(pupil, 300);
    pupil.Wait(20);
    EXPECT_THAT(LastHeard(pupil), testing::EndsWith("sonido_bremen07"));
}

TEST_F(TaleTest, QuimborSpeaksOfEachFeelingAfterTheChildHasShownIt) {
    Pupil pupil = Open("W01R01A00");
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == WAIT_FOR_USER; }, 90));
    const std::pair<const char*, const char*> turns[] = {
        {"nina_enojada", "intro01"}, {"nina_llorando", "intro02"}, {"nino_asustado", "intro03"}};
    for (const auto& [child, quimbor] : turns) {
        SCOPED_TRACE(child);
        // Finds the first clip whose key ends with the name, or end(). The two ASSERT_NE below
        // must come before it is dereferenced.
        const auto clip = [&](const char* name) {
            return std::ranges::find_if(pupil.Heard(), [&](const HeardClip& c) { return c.key.ends_with(name); });
        };
        ASSERT_NE(clip(child), pupil.Heard().end());
        ASSERT_NE(clip(quimbor), pupil.Heard().end());
        // A clip heard at 10.0 and 2.5 seconds long ends at 12.5, so the answer may start no
        // earlier than 12.48.
        const double childEnds = clip(child)->time + Assets::Load<AudioClip>(clip(child)->key)->Length();
        EXPECT_GE(clip(quimbor)->time, childEnds - 0.02);
    }
}

TEST_F(TaleTest, CancellingTheExitDialogDoesNotOpenTheOptionsEarly) {
    Pupil pupil = Open("W01R01A00");
    // One option is already visible but the activity is not yet waiting for a choice; the dialog
    // has to open in that gap.
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.At("Intro/Rabia")->Get<Sprite>()->visible; }, 40));
    pupil.Tap(pupil.At("MapButton"));
    pupil.Wait(1.5);
    pupil.Tap(pupil.At("CancelBttn"));
    pupil.TapAt(pupil.At("Intro/Rabia")->Position());

    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == WAIT_FOR_USER; }, 40));
    for (const Ref<Node>& option : pupil.Touchable("Intro")) EXPECT_TRUE(option->Get<Sprite>()->visible);
    EXPECT_EQ(pupil.Touchable("Intro").size(), 3);
}

TEST_F(TaleTest, AfterTheOutroNextOpensTheFollowingActivity) {
    Pupil pupil = Open("W02R01A00");
    pupil.PlayToTheEnd();
    const Ref<Node> next = pupil.At("NextButton");
    ASSERT_TRUE(pupil.WaitUntil([&] { return next->Get<Button>()->Enabled(); }, 20));
    pupil.Tap(next);
    EXPECT_EQ(Slot::Current().Name(), "W02R01A01");
}

TEST_F(TaleTest, AStoryOfVignettesEarnsLessAfterAMiss) {
    Pupil pupil = Open("W02R01A03");
    // Shares the driver with the first pupil, so both act in the same game; only the skill
    // differs.
    Pupil careless(*driver, Pupil::Skill::Bad);
    const auto awaitTurn = [&] { return pupil.WaitUntil([&] { return pupil.State() == GAME; }, 30); };
    ASSERT_TRUE(awaitTurn());
    const Ref<Node> tapped = pupil.Touchable("Vignettes").at(0);
    pupil.Tap(tapped);
    EXPECT_THAT(LastHeard(pupil), testing::HasSubstr("oad01/"));
    EXPECT_THAT(LastHeard(pupil), testing::Not(testing::HasSubstr("ins_")));

    // Each letter is a drop on the right frame or on a wrong one.
    for (const auto& [drops, points] : {std::pair<std::string, int>{"wrr", 2}, {"rwr", 2}, {"rrw", 0}}) {
        // The score runs on through all three rows, so each is judged by its gain. A miss on the
        // first or second drop still leaves 2 points, a miss on the third none.
        const int before = pupil.Activity()->ScoreEncapsulation();
        for (const char drop : drops) {
            PlayerOf("W02R01A03").turn(drop == 'r' ? pupil : careless);
            // Also waits after the third drop, so the score and the new vignettes are read only
            // when the next turn is open.
            ASSERT_TRUE(awaitTurn());
        }
        EXPECT_EQ(pupil.Activity()->ScoreEncapsulation() - before, points) << drops;
        EXPECT_EQ(pupil.Touchable("Vignettes").size(), 3) << drops;
    }
}

// The cards are dealt with the shuffle that moves every card, so the tale's animal never takes the first button.
TEST_F(TaleTest, TheTaleAnimalIsNeverOnTheFirstCard) {
    const Strings inTheTale = {"cat", "dog", "donkey", "rooster"};
    for (const unsigned seed : {1, 2, 3, 4, 5}) {
        Restart(seed);
        Pupil pupil = Open("W02R01A01");
        for (int turn = 0; turn < 4; ++turn) {
            ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == GAME; }, 60));
            // Read before the turn is played, while the cards are still those of this deal.
            const std::string first = pupil.At("CharactersButtons")->Child(0)->Get<Sprite>()->Name();
            EXPECT_FALSE(Utils::ArrayContains(inTheTale, first)) << "seed " << seed << ", turn " << turn;
            PlayerOf("W02R01A01").turn(pupil);
        }
    }
}

// The bite is a boy biting an apple and food a plate with an apple, so no turn offers both.
TEST_F(TaleTest, NoTurnOffersBothTheBiteAndTheFood) {
    for (const unsigned seed : {1, 2, 3, 4, 5}) {
        Restart(seed);
        Pupil pupil = Open("W02R01A04");
        for (int turn = 0; turn < 8; ++turn) {
            ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == GAME; }, 60));
            Strings offered;
            for (const auto* area : {"TopLeftButton", "TopRightButton", "BottomLeftButton", "BottomRightButton"}) {
                offered.push_back(pupil.At(area + std::string("/Graphic"))->Get<Sprite>()->Name());
            }
            // Either picture alone is fine; only both among the four areas fail. Five seeds of
            // eight turns give 40 deals.
            EXPECT_FALSE(Utils::ArrayContains(offered, "bite") && Utils::ArrayContains(offered, "food"))
                << "seed " << seed << ", turn " << turn;
            PlayerOf("W02R01A04").turn(pupil);
        }
    }
}

}  // namespace
}  // namespace quimbor
