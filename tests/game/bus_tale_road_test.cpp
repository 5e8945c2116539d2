/*
 * Plays two activities of the bus tale as a pupil would and checks what she sees, hears and
 * scores. The opener, W05R01A00, is tested for when its options answer and what follows a choice.
 * The card board, W05R01A01, is tested through a fixture whose helpers read the scene afresh at
 * each call, so they follow the cards as they are placed and as one half gives way to the next. A
 * typical card test makes a drop, lets Settle wait until it is judged, and then looks at the
 * board, the clips heard and the score.
 */
#include <cctype>

#include "core/components/game_object_table.h"
#include "engine/collision/collider.h"
#include "engine/render/sprite.h"
#include "game/game_fixture.h"
#include "support/unicode.h"
#include "templates/stories/tale_swipe.h"

namespace quimbor {
namespace {

using enum Globals::ACTIVITY_STATES;

// The bus tale's opener: Quimbor asks how she gets to school, and whichever she picks, the tale follows.
class BusTaleTest : public GameTest {};

TEST_F(BusTaleTest, TheOptionsWakeOnlyWhenAskedAndEachLeadsIntoTheTale) {
    for (const char* option : {"Option00", "Option01", "Option02"}) {
        SCOPED_TRACE(option);
        Restart();
        Pupil pupil = Open("W05R01A00");
        // The early tap must come once the options have grown but before WAIT_FOR_USER. Option02
        // is taken as the last to grow, so its scale serves for all three.
        const Ref<Node> last = pupil.At("Intro/Option02");
        ASSERT_TRUE(pupil.WaitUntil([&] { return last->localScale.x > 0.99f; }, 60));
        // Still being named: a tap is not heard.
        pupil.TapAt(pupil.At(std::string("Intro/") + option)->Position());
        // Half a second gives a choice taken too early time to show in the state.
        pupil.Wait(0.5);
        EXPECT_NE(pupil.State(), AUDIO_VO);

        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == WAIT_FOR_USER; }, 30));
        pupil.Tap(pupil.At(std::string("Intro/") + option));
        ASSERT_TRUE(
            pupil.WaitUntil([&] { return pupil.At("Quimbor/Body")->Get<Sprite>()->Name() == "libro_micro"; }, 10));
        const Ref<Node> picked = pupil.At(std::string("Intro/") + option);
        EXPECT_LT(glm::distance(picked->localPosition, Vec3(0)), 0.01f);
        EXPECT_LT(glm::distance(picked->localScale, Vec3(1.5f, 1.5f, 1)), 0.02f);
        for (const Ref<Node>& other : pupil.At("Intro")->Children()) {
            if (other != picked) EXPECT_FALSE(other->Get<Sprite>()->visible) << other->name;
        }
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == GAME; }, 30));
        // The count must be exactly 1 for each clip from 00 to 07, so the early tap may neither
        // skip a part of the intro nor start it again.
        for (int clip = 0; clip <= 7; ++clip) {
            EXPECT_EQ(CountHeard(pupil.Heard(), fmt::format("activity00/intro{:02}", clip)), 1) << clip;
        }
    }
}

TEST_F(BusTaleTest, ThePawRepeatsTheQuestionWhileTheOptionsWait) {
    Pupil pupil = Open("W05R01A00");
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == WAIT_FOR_USER; }, 90));
    EXPECT_EQ(pupil.Instruction(), "Presiona la alternativa que te parezca.");
    ASSERT_TRUE(pupil.WaitUntil([&] { return !pupil.Activity()->MenuBarGetter()->InstructionVisible(); }, 15));
    pupil.Wait(1);
    pupil.Tap(pupil.At("QuibButton"));
    pupil.Wait(3);
    // One hearing comes from the intro and the other from the paw, so 2 means that the paw asked
    // just once.
    EXPECT_EQ(CountHeard(pupil.Heard(), "intro06"), 2);
    pupil.Tap(pupil.At("Intro/Option01"));
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == GAME; }, 30));
    EXPECT_EQ(pupil.Instruction(), "Escucha el cuento y avanza.");
}

// The story order cards: two halves of the bus tale, four cards each, dragged into numbered slots.
class BusTaleCardsTest : public GameTest {
protected:
    Pupil Begin() {
        Pupil pupil = Open("W05R01A01");
        AwaitOpenTurn(pupil, 0, 60);
        return pupil;
    }

    static std::vector<Ref<Node>> Cards() { return OfBoard("Pieza"); }
    static std::vector<Ref<Node>> Slots() { return OfBoard("Cuadro"); }
    // Goes by the tag, not by the name as Cards() does, so a placed card drops out: four are free
    // when a half starts, three once the hint has placed one.
    static std::vector<Ref<Node>> FreeCards() { return Scene::FindAllWithTag("Draggable"); }

    // Keeps the order of the children, on which SlotFor depends.
    static std::vector<Ref<Node>> OfBoard(std::string_view kind) {
        std::vector<Ref<Node>> found;
        for (const Ref<Node>& node : Scene::Find("OrderCards")->Children()) {
            if (node->name.find(kind) != std::string::npos) found.push_back(node);
        }
        return found;
    }

    // Until her next drop is judged, or the activity has ended.
    static void Settle(Pupil& pupil) {
        // The state may still be GAME just after a drop. Without this pause the wait below could
        // end at once, before the drop has been judged.
        pupil.Wait(0.3);
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == GAME || pupil.State() == END; }, 30));
    }

    static int Place(Ref<Node> node) { return node->Get<GameObjectTable>()->puesto; }
    // Places count from 1 and the list from 0, so place 3 is Slots().at(2). This holds only while
    // the slots stand in the order of their puesto, which the first card test checks.
    static Ref<Node> SlotFor(int place) { return Slots().at(place - 1); }
    static Ref<Node> CardFor(int place) {
        const std::vector<Ref<Node>> cards = Cards();
        // The place must be on the board, as the search result is dereferenced without a check.
        return *std::ranges::find_if(cards, [place](Ref<Node> card) { return Place(card) == place; });
    }
    // A placed card rests at an offset of (-5, +5) from its slot: for a slot at (100, 40) it must
    // lie within 0.5 of (95, 45). A card exactly on the slot's own position is about 7.07 away and
    // does not count. Depth is ignored.
    static bool OnItsSlot(Ref<Node> card) {
        const Vec3 slot = SlotFor(Place(card))->Position();
        return glm::distance(Vec2(card->Position()), Vec2(slot.x - 5, slot.y + 5)) < 0.5f;
    }
    // A free card dropped on the free slot of another place.
    static void DropWrongly(Pupil& pupil) {
        // Takes the first pair whose places differ. When one card is left, the one free slot is
        // its own and no such pair exists, so callers need at least two free cards.
        for (const Ref<Node>& card : FreeCards()) {
            for (const Ref<Node>& slot : Scene::FindAllWithTag("DropZone")) {
                if (Place(slot) != Place(card)) return pupil.Drag(card, slot);
            }
        }
        FAIL() << "no wrong drop is left";
    }
    static void DropRightly(Pupil& pupil) {
        // At least one card must be free, since front() of an empty list is undefined. Callers
        // look at the state or at FreeCards() first.
        const Ref<Node> card = FreeCards().front();
        pupil.Drag(card, SlotFor(Place(card)));
    }
};

TEST_F(BusTaleCardsTest, TheBoardNumbersItsSlotsInOrderAndKeepsTheCardsClearOfThem) {
    Pupil pupil = Begin();
    ASSERT_EQ(Slots().size(), 4);
    ASSERT_EQ(Cards().size(), 4);
    for (int k = 1; k <= 4; ++k) {
        const Ref<Node> slot = Slots().at(k - 1);
        // Character 6 is the one right after a leading "Cuadro". For k = 3, '0' + 3 is the code of
        // '3'.
        EXPECT_EQ(slot->name.at(6), '0' + k);
        EXPECT_EQ(Place(slot), k);
    }
    for (const Ref<Node>& card : Cards()) {
        EXPECT_TRUE(std::isdigit(card->name.at(6))) << card->name;
        const Bounds home = card->Get<BoxCollider>()->WorldBounds();
        for (const Ref<Node>& slot : Slots()) {
            const Bounds zone = slot->Get<BoxCollider>()->WorldBounds();
            // Two boxes overlap only if they do so on both axes. The comparisons are strict, so
            // boxes that merely touch pass: a card ending at x = 10 is clear of a slot starting at
            // 10.
            EXPECT_FALSE(home.min.x < zone.max.x && zone.min.x < home.max.x && home.min.y < zone.max.y &&
                         zone.min.y < home.max.y)
                << card->name << " over " << slot->name;
        }
        // Each card shows the picture that its clip tells.
        EXPECT_EQ(card->Get<Sprite>()->Name(), card->Get<GameObjectTable>()->audioPieza);
        // A card of place 3, for instance, needs a clip name ending in "3", which ties its picture
        // to the slot where it belongs.
        EXPECT_THAT(card->Get<GameObjectTable>()->audioPieza, testing::EndsWith(std::to_string(Place(card))));
    }
}

TEST_F(BusTaleCardsTest, EachHalfGivesEightFourOrNothingByItsWrongDrops) {
    struct Case {
        int firstHalfMisses, secondHalfMisses, score;
    };
    // A half is worth 8 with no wrong drop, 4 with one and 0 with two, and the halves are added:
    // {2, 1} gives 0 + 4 = 4, {0, 2} gives 8 + 0 = 8.
    for (const Case row : {Case{0, 0, 16}, Case{1, 1, 8}, Case{0, 2, 8}, Case{2, 1, 4}, Case{2, 2, 0}}) {
        SCOPED_TRACE(fmt::format("{} and {} misses", row.firstHalfMisses, row.secondHalfMisses));
        Restart();
        Pupil pupil = Begin();
        // The start of the clip name tells the halves apart. Only the first card is read, so these
        // ten characters have to be common to all cards of a half.
        const auto halfShown = [] { return Cards().front()->Get<GameObjectTable>()->audioPieza.substr(0, 10); };
        for (const int misses : {row.firstHalfMisses, row.secondHalfMisses}) {
            const std::string half = halfShown();
            for (int miss = 0; miss < misses; ++miss) {
                DropWrongly(pupil);
                Settle(pupil);
            }
            // Two wrong drops end the half by themselves, so right drops are made only after
            // fewer. After one miss the hint has filled slot 1 and three right drops remain.
            // Comparing the prefix stops the loop as soon as the next half is dealt.
            while (misses < 2 && pupil.State() == GAME && halfShown() == half) {
                DropRightly(pupil);
                Settle(pupil);
            }
            // After the second half the state is END and no new cards follow, so the check below
            // is for the first half alone.
            if (pupil.State() == END) break;
            EXPECT_NE(halfShown(), half);
        }
        pupil.PlayToTheEnd();
        EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), row.score);
        // Each comparison adds 0 or 1: {2, 1} expects the solution once, {2, 2} twice.
        EXPECT_EQ(CountHeard(pupil.Heard(), "activity01/solution"),
                  (row.firstHalfMisses == 2) + (row.secondHalfMisses == 2));
    }
}

// However the card flew home, the hint puts the card of slot 1 on slot 1 once it has arrived.
TEST_F(BusTaleCardsTest, AFirstWrongDropFliesHomeAndTheHintFillsTheFirstSlot) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        Restart(seed);
        Pupil pupil = Begin();
        const Ref<Node> first = CardFor(1);
        // Slot 2 is wrong for this card, so the card that has to fly home is the same one that the
        // hint must then move.
        pupil.Drag(first, SlotFor(2));
        Settle(pupil);
        EXPECT_EQ(CountHeard(pupil.Heard(), "activity01/hint"), 1);
        EXPECT_TRUE(OnItsSlot(first));
        EXPECT_TRUE(SlotFor(1)->Get<GameObjectTable>()->ocupado);
        EXPECT_EQ(FreeCards().size(), 3);
        for (const Ref<Node>& card : FreeCards()) {
            // The equality is exact: the other cards must stand at their stored home, not just
            // near it.
            EXPECT_EQ(card->Position(), card->Get<GameObjectTable>()->posiciones) << card->name;
        }
    }
}

TEST_F(BusTaleCardsTest, ACardLetGoNearHomeTellsItsPictureAndOneLetGoElsewhereFliesBackSilently) {
    Pupil pupil = Begin();
    const Ref<Node> card = FreeCards().front();
    const Vec3 home = card->Position();
    const std::string picture = card->Get<GameObjectTable>()->audioPieza;
    pupil.Drag(card, Vec2(home) + Vec2(25, 25));
    pupil.Wait(1);
    EXPECT_EQ(CountHeard(pupil.Heard(), "activity01/" + ToLower(picture)), 1);
    EXPECT_EQ(card->Position(), home);

    // Along the row, far from home and from every slot.
    pupil.Drag(card, Vec2(home) + Vec2(120, 15));
    pupil.Wait(1);
    EXPECT_EQ(card->Position(), home);
    EXPECT_EQ(CountHeard(pupil.Heard(), "activity01/" + ToLower(picture)), 1);
    // Neither release was over a slot, so neither is judged as a wrong drop.
    EXPECT_EQ(pupil.State(), GAME);
}

// Cancelling the exit dialog while a wrong drop is being answered leaves the cards still, until the hint has placed
// its card.
TEST_F(BusTaleCardsTest, CancellingTheExitDialogDuringAnAnswerKeepsTheCardsStill) {
    Pupil pupil = Begin();
    DropWrongly(pupil);
    pupil.Wait(0.3);
    pupil.Tap(pupil.At("MapButton"));
    ASSERT_EQ(pupil.State(), PAUSE);
    pupil.Tap(pupil.At("CancelBttn"));
    // Closing the dialog must return to the answer in progress. In GAME the cards could be dragged
    // again before the hint is done.
    ASSERT_NE(pupil.State(), GAME);

    const std::vector<Ref<Node>> free = FreeCards();
    // The hint places the card of slot 1 by itself, so another card is dragged: if that one ended
    // on its slot, only the drag could have put it there.
    const Ref<Node> card = *std::ranges::find_if(free, [](Ref<Node> card) { return Place(card) != 1; });
    pupil.Drag(card, SlotFor(Place(card)), 0.3);
    EXPECT_FALSE(OnItsSlot(card));
    Settle(pupil);
    EXPECT_FALSE(OnItsSlot(card));
    EXPECT_EQ(FreeCards().size(), 3);
    pupil.PlayToTheEnd();
    // The single miss leaves 4 for the first half, and the second gives its full 8. The drag tried
    // during the answer costs nothing.
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 12);
}

// A right drop tried while a second wrong drop is being answered is not judged: the half ends once, and the other
// half follows in full.
TEST_F(BusTaleCardsTest, ARightDropDuringTheSolutionIsNotCounted) {
    Pupil pupil = Begin();
    DropWrongly(pupil);
    Settle(pupil);
    DropWrongly(pupil);
    pupil.Wait(0.2);
    // The solution may have placed the remaining cards by now, and DropRightly needs a free one.
    if (!FreeCards().empty()) DropRightly(pupil);
    // Four free cards can only be the next half, because the hint after the first miss left at
    // most three in this one.
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == GAME && FreeCards().size() == 4; }, 20));
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 0);
    EXPECT_FALSE(pupil.Done());
    while (pupil.State() == GAME) {
        DropRightly(pupil);
        Settle(pupil);
    }
    // The first half gave 0 for its two misses, and the right drops earn the second its full 8.
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 8);
}

}  // namespace
}  // namespace quimbor
