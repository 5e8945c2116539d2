#include "core/utils/objects.h"
#include "game/game_fixture.h"
#include "worlds/world08/road01/story_pictures.h"

namespace quimbor {
namespace {

using enum Globals::ACTIVITY_STATES;
using W08Aids::DragablePicture;
using W08Aids::DragableSlot;

// The ducks' story put in order, then its conflict and its solution chosen.
class StoryPictureOrderTest : public GameTest {
protected:
    Pupil Begin() {
        Pupil pupil = Open("W08R01A03");
        AwaitOpenTurn(pupil, 0, 60);
        return pupil;
    }

    static Ref<DragablePicture> Picture(Pupil& pupil, int k) {
        return pupil.At("Pictures/Item" + std::to_string(k))->Get<DragablePicture>();
    }
    static Ref<DragableSlot> Slot(Pupil& pupil, int k) {
        return pupil.At("Slots/Slot" + std::to_string(k))->Get<DragableSlot>();
    }

    // Every picture in the tray into a free slot: its own, or, when `wrongly`, each into the next free one round.
    static void Fill(Pupil& pupil, bool wrongly) {
        std::vector<int> free, loose;
        for (int k = 1; k <= 8; ++k) {
            if (!Slot(pupil, k)->_Holding) free.push_back(k);
            if (!Picture(pupil, k)->_Placed) loose.push_back(k);
        }
        ASSERT_EQ(free, loose);
        for (size_t j = 0; j < loose.size(); ++j) {
            const int slot = wrongly ? free[(j + 1) % free.size()] : free[j];
            pupil.Drag(Picture(pupil, loose[j])->node, Slot(pupil, slot)->node);
            pupil.Wait(0.1);
        }
    }

    // The paw, and then the next moment in which she may act.
    static void Check(Pupil& pupil) {
        pupil.Tap(pupil.At("Paw"));
        pupil.Wait(0.5);
        AwaitOpenTurn(pupil, 0, 60);
    }

    // Taps an option of the question on screen.
    static void Choose(Pupil& pupil, const std::string& question, const std::string& option) {
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.At(question)->Active() && pupil.State() == GAME; }, 60));
        pupil.Tap(pupil.At(question + "/" + option));
        pupil.Wait(0.5);
    }

    static void AnswerBothRight(Pupil& pupil) {
        Choose(pupil, "FirstQuestion", "Opt2");
        Choose(pupil, "SecondQuestion", "Opt3");
    }
};

TEST_F(StoryPictureOrderTest, EachWrongCheckCostsTwoPointsAndFillsOneSlotAsAHint) {
    struct Case {
        int wrongChecks;
        int score;
    };
    for (const Case row : {Case{0, 16}, Case{1, 14}, Case{2, 12}}) {
        Restart();
        Pupil pupil = Begin();
        // A check with a slot still empty only asks for them all, and counts nothing.
        Check(pupil);
        EXPECT_EQ(CountHeard(pupil.Heard(), "completa_antes"), 1);
        EXPECT_TRUE(pupil.At("Paw")->Active());
        for (int check = 0; check < row.wrongChecks; ++check) {
            const Vec3 picked = Picture(pupil, 7)->node->Position();
            Fill(pupil, /*wrongly=*/true);
            Check(pupil);
            // The misplaced pictures are back where they were picked up; the first wrong slot has filled itself.
            EXPECT_FALSE(Picture(pupil, 7)->_Placed);
            EXPECT_EQ(Picture(pupil, 7)->node->Position(), picked);
            EXPECT_TRUE(Slot(pupil, 2 + check)->IsRight());
            EXPECT_FALSE(Slot(pupil, 3 + check)->_Holding);
        }
        EXPECT_EQ(CountHeard(pupil.Heard(), "primera_pista"), row.wrongChecks > 0);
        EXPECT_EQ(CountHeard(pupil.Heard(), "otra_pista"), row.wrongChecks > 1);
        EXPECT_EQ(CountHeard(pupil.Heard(), "ahora_sigue_tu"), row.wrongChecks);
        Fill(pupil, /*wrongly=*/false);
        pupil.Tap(pupil.At("Paw"));
        AnswerBothRight(pupil);
        pupil.PlayToTheEnd();
        EXPECT_EQ(pupil.Activity<IBaseGameLogic>()->ScoreEncapsulation(), row.score)
            << row.wrongChecks << " wrong checks";
    }
}

TEST_F(StoryPictureOrderTest, APictureTellsWhatItShowsAndStaysOnceInItsSlot) {
    Pupil pupil = Begin();
    const auto heard = [&](std::string_view clip) { return CountHeard(pupil.Heard(), clip); };
    pupil.Tap(Picture(pupil, 3)->node);
    pupil.Wait(0.3);
    EXPECT_EQ(heard("escena3"), 1);
    EXPECT_TRUE(Utils::LiveAudios());
    // The same picture again silences it; another one speaks instead.
    pupil.Tap(Picture(pupil, 3)->node);
    pupil.Wait(0.3);
    EXPECT_FALSE(Utils::LiveAudios());
    pupil.Tap(Picture(pupil, 5)->node);
    pupil.Wait(0.3);
    EXPECT_EQ(heard("escena5"), 1);
    // An empty slot says nothing; a placed picture cannot be dragged away, and a tap on it speaks.
    pupil.Wait(6);
    pupil.Tap(Slot(pupil, 4)->node);
    pupil.Wait(0.3);
    EXPECT_FALSE(Utils::LiveAudios());
    const Vec3 first = Picture(pupil, 1)->node->Position();
    pupil.Drag(Picture(pupil, 1)->node, Slot(pupil, 2)->node);
    EXPECT_EQ(Picture(pupil, 1)->node->Position(), first);
    EXPECT_FALSE(Slot(pupil, 2)->_Holding);
    pupil.Tap(Picture(pupil, 1)->node);
    pupil.Wait(0.3);
    EXPECT_EQ(heard("escena1"), 1);
}

TEST_F(StoryPictureOrderTest, TwoMissesShowTheRightPictureForNothingAndASecondTryGivesOne) {
    Pupil pupil = Begin();
    Fill(pupil, /*wrongly=*/false);
    pupil.Tap(pupil.At("Paw"));
    Choose(pupil, "FirstQuestion", "Opt1");
    Choose(pupil, "FirstQuestion", "Opt4");
    const Ref<Node> right = pupil.At("FirstQuestion/Opt2");
    pupil.Wait(0.7);
    EXPECT_NEAR(right->Position().x, -240, 1);
    EXPECT_NEAR(right->Position().y, -50, 1);
    EXPECT_NEAR(right->localScale.x, 1.4f, 0.01f);
    Choose(pupil, "SecondQuestion", "Opt2");
    Choose(pupil, "SecondQuestion", "Opt3");
    pupil.PlayToTheEnd();
    EXPECT_EQ(pupil.Activity<IBaseGameLogic>()->ScoreEncapsulation(), 12 + 0 + 1);
}

}  // namespace
}  // namespace quimbor
