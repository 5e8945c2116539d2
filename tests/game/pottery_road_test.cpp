/*
 * Plays the two pottery activities, the ordering of story cards and the filling of gaps in tales,
 * as a child would, and checks score, clips and card positions. The helpers look the scene up anew
 * at each call, so a change of story or of gap shows as a different answer from the same helper.
 * Tests therefore keep the old story or gap and wait for GAME together with a new one. GAME marks
 * the moments when a drop is judged, so most moves are followed by a wait for it, and the tests of
 * untimely drags leave that wait out on purpose.
 */
#include "core/components/game_object_table.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "game/game_fixture.h"
#include "karaoke/simple_karaoke.h"
#include "support/unicode.h"

namespace quimbor {
namespace {

using enum Globals::ACTIVITY_STATES;

// The pottery village's story cards: two stories, four cards each, dragged into numbered slots.
class PotteryCardsTest : public GameTest {
protected:
    Pupil Begin() {
        Pupil pupil = Open("W06R01A02");
        AwaitOpenTurn(pupil, 0, 60);
        return pupil;
    }

    // Picks the board's children whose name contains the given kind, in child order. SlotFor
    // depends on that order to turn a place into a slot.
    static std::vector<Ref<Node>> OfBoard(std::string_view kind) {
        std::vector<Ref<Node>> found;
        for (const Ref<Node>& node : Scene::Find("OrderCards")->Children()) {
            if (node->name.find(kind) != std::string::npos) found.push_back(node);
        }
        return found;
    }
    // A card loses this tag when it is placed, so the list shrinks as the story fills up, while
    // OfBoard("Pieza") goes by name and does not look at the tag.
    static std::vector<Ref<Node>> FreeCards() { return Scene::FindAllWithTag("Draggable"); }
    static int Place(Ref<Node> node) { return node->Get<GameObjectTable>()->puesto; }
    // Places count from 1 and the list from 0, so place 4 is the element at index 3. A place
    // outside the board makes at() throw.
    static Ref<Node> SlotFor(int place) { return OfBoard("Cuadro").at(place - 1); }
    // The place must belong to a card on the board, because the search result is dereferenced
    // directly. Placed cards can be found too, since the tag plays no part.
    static Ref<Node> CardFor(int place) {
        const std::vector<Ref<Node>> cards = OfBoard("Pieza");
        return *std::ranges::find_if(cards, [place](Ref<Node> card) { return Place(card) == place; });
    }
    // The first ten characters of the first card's clip name serve as the story's identity. They
    // are only compared with an earlier value, to tell whether the other story is on the board.
    static std::string Story() { return OfBoard("Pieza").front()->Get<GameObjectTable>()->audioPieza.substr(0, 10); }
    // The short wait lets the drop take effect first; otherwise the GAME state from before the
    // drop could satisfy the condition at once. END counts as settled too, because no turn follows
    // the last story.
    static void Settle(Pupil& pupil) {
        pupil.Wait(0.3);
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == GAME || pupil.State() == END; }, 30));
    }
    // Drags the first free card that has a slot of another place, and returns without settling, so
    // that a caller can act while the miss is still being judged.
    static void DropWrongly(Pupil& pupil) {
        for (const Ref<Node>& card : FreeCards()) {
            for (const Ref<Node>& slot : Scene::FindAllWithTag("DropZone")) {
                if (Place(slot) != Place(card)) return pupil.Drag(card, slot);
            }
        }
        FAIL() << "no wrong drop is left";
    }
};

TEST_F(PotteryCardsTest, EachStoryGivesEightFourOrNothingByItsWrongDrops) {
    struct Case {
        int firstMisses, secondMisses, score;
    };
    // A story gives 8 without a miss, 4 after one and 0 after two. The row {1, 0} thus makes 4 + 8
    // = 12, and {2, 1} makes 0 + 4 = 4.
    for (const Case row : {Case{0, 0, 16}, Case{1, 0, 12}, Case{2, 1, 4}, Case{2, 2, 0}}) {
        SCOPED_TRACE(fmt::format("{} and {} misses", row.firstMisses, row.secondMisses));
        Restart();
        Pupil pupil = Begin();
        for (const int misses : {row.firstMisses, row.secondMisses}) {
            const std::string story = Story();
            for (int miss = 0; miss < misses; ++miss) {
                DropWrongly(pupil);
                Settle(pupil);
            }
            // After two misses the board has moved on, so the loop does not run and the story
            // stays at nothing. The state is tested first, which keeps Story() from being read
            // once the activity has ended.
            while (pupil.State() == GAME && Story() == story && !FreeCards().empty()) {
                const Ref<Node> card = FreeCards().front();
                pupil.Drag(card, SlotFor(Place(card)));
                Settle(pupil);
            }
        }
        pupil.PlayToTheEnd();
        EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), row.score);
        // Each comparison counts as 0 or 1: the solution is due once for every story with two
        // misses, so {2, 1} expects one and {2, 2} expects two.
        EXPECT_EQ(CountHeard(pupil.Heard(), "activity02/solution"), (row.firstMisses == 2) + (row.secondMisses == 2));
        // The hint is Quimbor's general one.
        EXPECT_EQ(CountHeard(pupil.Heard(), "activity02/hint"), 0);
    }
}

// A tapped card says nothing: it only goes home.
TEST_F(PotteryCardsTest, ACardTappedWhereItLiesIsSilent) {
    Pupil pupil = Begin();
    const Ref<Node> card = FreeCards().front();
    const Vec3 home = card->Position();
    const size_t heard = pupil.Heard().size();
    // The card is let go only 20 units from home on each axis, which must count as a tap and not
    // as a drop.
    pupil.Drag(card, Vec2(home) + Vec2(20, 20));
    pupil.Wait(1);
    EXPECT_EQ(card->Position(), home);
    EXPECT_EQ(pupil.Heard().size(), heard);
    EXPECT_EQ(pupil.State(), GAME);
}

// A placed card is put down for good at once: picked up again while its chime plays and dropped on the last free
// slot, it stays where it is, and the story goes on.
TEST_F(PotteryCardsTest, APlacedCardCannotBeDraggedAgainWhileItsChimePlays) {
    Pupil pupil = Begin();
    for (int place = 1; place <= 3; ++place) {
        const Ref<Node> card = CardFor(place);
        pupil.Drag(card, SlotFor(place));
        // Checked before any wait: the tag has to go with the drop itself, not when the chime
        // ends.
        EXPECT_NE(card->tag, "Draggable");
        const Vec3 placed = card->Position();
        // There is no Settle between the two drags, so the second comes while the first is still
        // being answered. Slot 4 is free throughout the loop, so a card that could still be moved
        // would have somewhere to land.
        pupil.Drag(card, SlotFor(4), 0.2);
        EXPECT_EQ(card->Position(), placed);
        Settle(pupil);
    }
    const std::string story = Story();
    pupil.Drag(CardFor(4), SlotFor(4));
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == GAME && Story() != story; }, 20));
    // The full 8 also shows that none of the three repeated drags was counted as a miss, which
    // would have left 4.
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 8);
}

// Cancelling the exit dialog during a second wrong drop leaves dragging off: a right drop then is not judged, the
// story ends once, and the other follows in full.
TEST_F(PotteryCardsTest, CancellingTheExitDialogDuringTheSolutionKeepsTheCardsStill) {
    Pupil pupil = Begin();
    const std::string story = Story();
    DropWrongly(pupil);
    Settle(pupil);
    DropWrongly(pupil);
    pupil.Wait(0.2);
    pupil.Tap(pupil.At("MapButton"));
    ASSERT_EQ(pupil.State(), PAUSE);
    pupil.Tap(pupil.At("CancelBttn"));
    // Cancelling must not hand the turn back, since the solution that the dialog interrupted is
    // not over.
    ASSERT_NE(pupil.State(), GAME);
    // The solution may already have put every card in place by now, and then there is nothing left
    // to drag.
    if (!FreeCards().empty()) {
        const Ref<Node> card = FreeCards().front();
        pupil.Drag(card, SlotFor(Place(card)), 0.2);
    }
    // Four free cards together with GAME mean a fresh board with its turn open; GAME alone would
    // not tell the two stories apart.
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == GAME && FreeCards().size() == 4; }, 20));
    EXPECT_NE(Story(), story);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 0);
    EXPECT_FALSE(pupil.Done());
    while (pupil.State() == GAME) {
        const Ref<Node> card = FreeCards().front();
        pupil.Drag(card, SlotFor(Place(card)));
        Settle(pupil);
    }
    EXPECT_EQ(pupil.State(), END);
    // The first story gave 0 for its two misses and the second its full 8, so the right drop made
    // during the solution added nothing.
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 8);
}

// The two tales with missing words: five cards under a tale that grows a sentence at a time.
class PotteryTalesTest : public GameTest {
protected:
    Pupil Begin() {
        Pupil pupil = Open("W06R01A03");
        AwaitOpenTurn(pupil, 0, 60);
        return pupil;
    }
    static std::string WordOf(Ref<Node> card) { return card->Child(0)->Get<ISimpleKaraokeTMP>()->Text(); }
    // The first drop zone in the scene is the gap being asked. Once it is filled another one comes
    // first, which is how the tests notice the next sentence.
    static Ref<Node> Gap() { return Scene::FindAllWithTag("DropZone").at(0); }
    static std::vector<Ref<Node>> Cards() { return Scene::Find("TaleBody/Drags")->Children(); }
    static Ref<Node> Card(std::string_view word) {
        const std::vector<Ref<Node>> cards = Cards();
        return *std::ranges::find_if(cards, [&](Ref<Node> card) { return WordOf(card) == word; });
    }
    // The text is the first child of the gap's parent, so a gap kept from earlier still leads to
    // its own sentence after it has been filled.
    static std::string Sentence() { return Gap()->Parent()->Child(0)->Get<RichText>()->text; }
};

TEST_F(PotteryTalesTest, TheDecoyIsAnErrorAndTwoErrorsFillTheGapForNothing) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        Restart(seed);
        Pupil pupil = Begin();
        const bool firstTale = Sentence().starts_with("En un pueblito");
        // The tale is recognised by its opening words rather than assumed from the seed, and the
        // decoy is chosen to suit it.
        const std::string decoy = firstTale ? "horno" : "artesanos";
        const Ref<Node> gap = Gap();
        pupil.Drag(Card(decoy), gap);
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == GAME; }, 20));
        pupil.Drag(Card(decoy), gap);
        // After the first error the same gap is asked again, so GAME alone would not show that the
        // second error closed it.
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == GAME && Gap() != gap; }, 30));
        EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 0);
        EXPECT_EQ(CountHeard(pupil.Heard(), firstTale ? "pomairesolution" : "tornosolution"), 1);
        // Filled, the sentence keeps no blank before its comma.
        const std::string filled = gap->Parent()->Child(0)->Get<RichText>()->text;
        // The open gap is drawn as a sprite tag inside the text, so the tag must be gone once the
        // word stands there.
        EXPECT_EQ(filled.find("sprite name=drop"), std::string::npos);
        EXPECT_THAT(filled, testing::EndsWith(">,"));
        pupil.PlayToTheEnd();
        // The score was still 0 after the first gap, so all 14 points come from the gaps that
        // follow.
        EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 14);
    }
}

TEST_F(PotteryTalesTest, ATappedCardSaysItsWordAndATappedSentenceIsReadAgain) {
    Pupil pupil = Begin();
    const Ref<Node> card = Cards().front();
    const Vec3 home = card->Position();
    pupil.Drag(card, Vec2(home) + Vec2(10, 10));
    pupil.Wait(2);
    EXPECT_EQ(CountHeard(pupil.Heard(), "activity03/" + ToLower(Utils::NormalizeString(WordOf(card)))), 1);
    EXPECT_EQ(card->Position(), home);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 0);

    // A tap on the sentence reads it again, gap and all.
    const std::string clip = Sentence().starts_with("En un pueblito") ? "tale1_section1" : "tale2_section1";
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == GAME; }, 10));
    pupil.Tap(Gap()->Parent()->Child(0));
    pupil.Wait(1);
    // One reading came when the sentence was first shown, and the tap adds the second.
    EXPECT_EQ(CountHeard(pupil.Heard(), "activity03/" + clip), 2);
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == GAME; }, 20));
}

// Cancelling the exit dialog while the solution plays leaves the cards still: the right card dropped then is not
// judged, and no sentence is skipped.
TEST_F(PotteryTalesTest, CancellingTheExitDialogDuringTheSolutionKeepsTheCardsStill) {
    Pupil pupil = Begin();
    const Ref<Node> gap = Gap();
    const std::string sentence = Sentence();
    const std::string right = sentence.starts_with("En un pueblito") ? "Pomaire" : "torno";
    const std::vector<Ref<Node>> cards = Cards();
    // Any card but the right one will do here, so it need not be the decoy.
    const Ref<Node> wrong = *std::ranges::find_if(cards, [&](Ref<Node> card) { return WordOf(card) != right; });
    pupil.Drag(wrong, gap);
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == GAME; }, 20));
    pupil.Drag(wrong, gap);
    pupil.Wait(0.5);
    pupil.Tap(pupil.At("MapButton"));
    ASSERT_EQ(pupil.State(), PAUSE);
    pupil.Tap(pupil.At("CancelBttn"));
    ASSERT_NE(pupil.State(), GAME);
    for (const Ref<Node>& card : Cards()) {
        // Every card still loose and shown is tried on the gap, so the right one is among them if
        // the solution has not yet taken it.
        if (card->tag == "Draggable" && card->Get<Renderer>()->visible) pupil.Drag(card, gap, 0.2);
    }
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == GAME && Gap() != gap; }, 30));
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 0);
    // The next sentence is the second of the same tale.
    EXPECT_EQ(Gap(), Scene::Find("TaleBody/Drops")->Children().at(1)->Child(1));
    pupil.PlayToTheEnd();
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 14);
}

}  // namespace
}  // namespace quimbor
