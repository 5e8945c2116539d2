#include "engine/collision/collider.h"
#include "engine/collision/physics.h"
#include "engine/render/camera.h"
#include "game/game_fixture.h"
#include "players/world04/road01_guests.h"

namespace quimbor {
namespace {

using enum Globals::ACTIVITY_STATES;

class TieTaleTest : public GameTest {
protected:
    Pupil OpenAtTheQuestion() {
        Pupil pupil = Open("W04R01A00");
        EXPECT_TRUE(pupil.WaitUntil([&] { return pupil.State() == WAIT_FOR_USER; }, 90));
        return pupil;
    }
};

// The chosen answer ends in the first one's place, whichever it was, and the other two are gone at once.
TEST_F(TieTaleTest, TheChosenAnswerTakesTheFirstPlace) {
    for (const int chosen : {0, 1, 2}) {
        SCOPED_TRACE(chosen);
        Restart();
        Pupil pupil = OpenAtTheQuestion();
        const std::string name = "Option0" + std::to_string(chosen);
        pupil.Tap(pupil.At("Intro/" + name + "/Button"));
        pupil.Wait(0.1);
        for (const Ref<Node>& option : pupil.At("Intro")->Children()) {
            EXPECT_EQ(option->ActiveSelf(), option->name == name) << option->name;
        }
        EXPECT_FALSE(pupil.At("Intro/" + name + "/Button")->ActiveSelf());
        pupil.Wait(1.2);
        const Vec3 place = pupil.At("Intro/" + name)->localPosition;
        EXPECT_NEAR(place.x, 0, 0.5);
        EXPECT_NEAR(place.y, -200, 0.5);
        EXPECT_TRUE(pupil.Touchable("Intro/" + name).empty()) << "nothing answers after the choice";
    }
}

// The answers wait until Quimbor has asked; then a tap on one reads it again on the answers' own source.
TEST_F(TieTaleTest, AnAnswerIsReadAgainOnlyOnceHeHasAsked) {
    Pupil pupil = Open("W04R01A00");
    ASSERT_TRUE(pupil.WaitUntil([&] { return CountHeard(pupil.Heard(), "/intro02") > 0; }, 90));
    EXPECT_TRUE(pupil.Touchable("Intro/Option00").empty());
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == WAIT_FOR_USER; }, 60));

    pupil.Wait(8);
    const long before = CountHeard(pupil.Heard(), "/intro03");
    pupil.Tap(pupil.At("Intro/Option02/TextBG"));
    pupil.Wait(0.5);
    EXPECT_EQ(CountHeard(pupil.Heard(), "/intro03"), before + 1);
    EXPECT_EQ(pupil.State(), WAIT_FOR_USER);
}

class DescribeTheGuestTest : public GameTest {
protected:
    static void AwaitAnswer(Pupil& pupil) {
        ASSERT_TRUE(pupil.WaitUntil([&] { return GuestsAnswer(pupil); }, 60));
    }
    static void Answer(Pupil& pupil, bool right) {
        AwaitAnswer(pupil);
        const std::string guest = DescribedGuest(pupil);
        pupil.Tap(pupil.At(right ? guest : OtherGuest(guest)));
        pupil.Wait(0.5);
    }
};

// A tap finds a guest or nothing: no other shape on screen answers, and every guest lies below the menu bar.
TEST_F(DescribeTheGuestTest, OnlyTheGuestsAnswerBelowTheMenuBar) {
    Pupil pupil = Open("W04R01A01");
    AwaitAnswer(pupil);
    const std::set<std::string> guests = {"fiestero", "corbata_diferente", "corbata_larga", "colorado",
                                          "lentes",   "ordenadita",        "pantalon",      "fotos"};
    std::set<std::string> found;
    for (const Ref<Collider2D>& shape : Physics2D::OverlapRect(Camera::Main()->View())) {
        found.insert(shape->node->name);
        EXPECT_LT(shape->WorldBounds().Flat().max.y, pupil.Activity()->MenuBarGetter()->MenuSpace())
            << shape->node->name;
    }
    EXPECT_EQ(found, guests);
}

// A press made while the exit dialog is open, even the one on its cancel button over a guest, is no answer.
TEST_F(DescribeTheGuestTest, TheExitDialogTakesNoAnswer) {
    Pupil pupil = Open("W04R01A01");
    AwaitAnswer(pupil);
    const std::string guest = DescribedGuest(pupil);
    pupil.Tap(pupil.At("MapButton"));
    pupil.Wait(1);
    pupil.TapAt(pupil.At(guest)->Position());
    pupil.TapAt(pupil.At(OtherGuest(guest))->Position());
    const Ref<Node> cancel = pupil.At("CancelBttn");
    ASSERT_TRUE(Physics2D::OverlapPoint(cancel->Position())) << "the cancel button lies over a guest";
    pupil.Tap(cancel);
    pupil.Wait(3);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 0);
    EXPECT_EQ(DescribedGuest(pupil), guest);

    Answer(pupil, true);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 2) << "still worth both points";
}

// A first miss costs a point and a second all of them; with 11 points or more Quimbor comes back to name them all.
TEST_F(DescribeTheGuestTest, MissesCostPointsAndElevenBringTheOutro) {
    struct Case {
        std::vector<int> misses;
        int score;
        bool outro;
    };
    for (const Case& row : {Case{{1, 1, 1, 1, 1, 1, 0, 0}, 10, false}, Case{{1, 1, 1, 1, 1, 0, 0, 0}, 11, true},
                            Case{{2, 2, 0, 0, 0, 0, 0, 0}, 12, true}}) {
        SCOPED_TRACE(row.score);
        Restart();
        Pupil pupil = Open("W04R01A01");
        for (const int misses : row.misses) {
            for (int miss = 0; miss < misses; ++miss) Answer(pupil, false);
            if (misses < 2) Answer(pupil, true);
        }
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Done(); }, 120));
        EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), row.score);
        EXPECT_EQ(CountHeard(pupil.Heard(), "/cutoutro6") > 0, row.outro);
    }
}

}  // namespace
}  // namespace quimbor
