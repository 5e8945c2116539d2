/*
 * Plays one verse activity, in which a word card is dragged into a gap, and checks what is heard
 * and scored. The fixture opens the slot as its pupil member is built and then waits for the turn,
 * so each test starts with the cards ready. Card and Gap look their nodes up afresh at each call.
 */
#include "engine/text/rich_text.h"
#include "game/game_fixture.h"

namespace quimbor {
namespace {

class VerseTest : public GameTest {
protected:
    VerseTest() { AwaitTurn(); }

    // Stands apart from the constructor because a fatal gtest assertion needs a function that
    // returns void.
    void AwaitTurn() {
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == IBaseGameLogic::GAME; }, 40));
    }

    Ref<Node> Card(const std::string& word) const {
        for (const Ref<Node>& card : pupil.At("Drags")->Children()) {
            if (card->Child("Text")->Get<RichText>()->PlainText() == word) return card;
        }
        return nullptr;
    }

    Ref<Node> Gap() const { return pupil.At("TextRectangle/Text")->Get<RichText>()->InlineSprites().at(0); }

    std::string LastHeardAfter(double seconds) {
        pupil.Wait(seconds);
        return pupil.Heard().back().key;
    }

    Pupil pupil = Open("W01R01A01");
};

TEST_F(VerseTest, TheCardsAreReadInTurnAfterTheVerse) {
    for (const Ref<Node>& card : pupil.At("Drags")->Children()) {
        const std::string word = card->Child("Text")->Get<RichText>()->PlainText();
        EXPECT_TRUE(pupil.WaitUntil([&] { return pupil.Heard().back().key.ends_with("/" + word); }, 6)) << word;
    }
}

TEST_F(VerseTest, ATapCutsTheReadingShortAndReadsOnlyWhatWasTapped) {
    pupil.Tap(Card("patear"));
    // Fifteen seconds leave time for a reading that went on to put another clip last.
    EXPECT_THAT(LastHeardAfter(15), testing::EndsWith("/patear"));
    pupil.Tap(pupil.At("TextRectangle"));
    EXPECT_THAT(LastHeardAfter(15), testing::EndsWith("/0_patear"));
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 0);
    EXPECT_TRUE(pupil.Activity()->MenuBarGetter()->QuibButtonState());
}

TEST_F(VerseTest, OnlyAWrongCardInTheGapCostsAPoint) {
    const Vec3 home = Card("jugar")->Position();
    pupil.Drag(Card("jugar"), Vec2(500, 100));
    pupil.Wait(1.5);
    EXPECT_EQ(Card("jugar")->Position(), home);

    pupil.Drag(Card("jugar"), Gap());
    AwaitTurn();
    EXPECT_THAT(LastHeardAfter(0), testing::EndsWith("/nino_patear"));
    pupil.Drag(Card("patear"), Gap());
    // The stray drop cost nothing, so the 1 left here shows the price of the single wrong card.
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 1);
}

}  // namespace
}  // namespace quimbor
