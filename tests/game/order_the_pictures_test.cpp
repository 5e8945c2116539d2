#include "core/components/game_object_table.h"
#include "game/game_fixture.h"
#include "support/unicode.h"

namespace quimbor {
namespace {

using Activity = IBaseGameLogic;

class OrderThePicturesTest : public GameTest {
protected:
    // At the first round, once the cards may be dragged.
    Pupil Begin() {
        Pupil pupil = Open("W03R01A01");
        EXPECT_TRUE(pupil.WaitUntil([&] { return pupil.State() == Activity::GAME; }, 40));
        return pupil;
    }

    static std::vector<Ref<Node>> Cards() { return Scene::FindAllWithTag("Draggable"); }

    static int PlaceOf(Ref<Node> card) {
        const std::string& picture = card->Get<GameObjectTable>()->audioPieza;
        return std::stoi(picture.substr(picture.find('_') + 1));
    }

    // A free box of another place than the card's.
    static Ref<Node> WrongBox(Ref<Node> card) {
        for (const Ref<Node>& box : Scene::FindAllWithTag("DropZone")) {
            if (box->Get<GameObjectTable>()->puesto != PlaceOf(card)) return box;
        }
        return nullptr;
    }
};

TEST_F(OrderThePicturesTest, TheMascotIntroducesTheGameAsAFarmerAndLeavesBeforeTheCards) {
    Pupil pupil = Open("W03R01A01");
    ASSERT_TRUE(pupil.WaitUntil([&] { return bool(Scene::Find("Quimborn")); }, 10));
    const Ref<Node> mascot = Scene::Find("Quimborn");
    EXPECT_EQ(Vec2(mascot->Position()), Vec2(0, -89));
    EXPECT_EQ(mascot->Child("Body")->Get<Sprite>()->Name(), "granjero");
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == Activity::GAME; }, 40));
    EXPECT_FALSE(Scene::Find("Quimborn"));
    EXPECT_EQ(CountHeard(pupil.Heard(), "introduccion_quimbor_orden"), 1);
}

// It stays where it was let go; let go over no box, it flies back to its place in the row.
TEST_F(OrderThePicturesTest, ACardLetGoNearWhereItWasPickedUpSaysWhatItShowsAndCostsNothing) {
    Pupil pupil = Begin();
    const Ref<Node> card = Cards().front();
    const Vec3 home = card->Position();
    pupil.Drag(card, Vec2(home) + Vec2(20, 12));
    pupil.Wait(2.5);
    EXPECT_EQ(CountHeard(pupil.Heard(), ToLower(card->Get<GameObjectTable>()->audioPieza)), 1);
    EXPECT_EQ(Vec2(card->Position()), Vec2(home) + Vec2(20, 12));
    EXPECT_EQ(pupil.State(), Activity::GAME);

    pupil.Drag(card, Vec2(card->Position()) + Vec2(0, 150));
    pupil.Wait(0.6);
    EXPECT_EQ(card->Position(), home);
    pupil.PlayToTheEnd();
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 16);
}

// The hinted card stands a little off the box's place; dragging comes back a second after the hint, and the boxes
// take drops a second after that.
TEST_F(OrderThePicturesTest, AFirstWrongDropPutsOneCardInTheFirstBoxAndCostsOnePoint) {
    Pupil pupil = Begin();
    const std::vector<Ref<Node>> cards = Cards();
    const Ref<Node> card = *std::ranges::find_if(cards, [](Ref<Node> card) { return bool(WrongBox(card)); });
    const Ref<Node> first = Scene::Find("Cuadro1");
    pupil.Drag(card, WrongBox(card));
    ASSERT_TRUE(pupil.WaitUntil([&] { return first->Get<GameObjectTable>()->ocupado; }, 10));
    EXPECT_EQ(CountHeard(pupil.Heard(), "quibtedoyunapista"), 1);
    const auto hinted = std::ranges::find_if(cards, [](Ref<Node> card) { return PlaceOf(card) == 0; });
    EXPECT_EQ(Vec2((*hinted)->Position()), std::ssize(cards) == 3 ? Vec2(-303, 177) : Vec2(-352, 174));
    EXPECT_EQ(std::ssize(Cards()), std::ssize(cards) - 1);

    pupil.Wait(0.9);
    EXPECT_NE(pupil.State(), Activity::GAME);
    pupil.Wait(0.2);
    EXPECT_EQ(pupil.State(), Activity::GAME);
    const std::vector<Ref<Node>> left = Cards();
    const Ref<Node> free = *std::ranges::find_if(left, [](Ref<Node> card) { return bool(WrongBox(card)); });
    const Vec3 home = free->Position();
    pupil.Drag(free, WrongBox(free), 0.3);
    pupil.Wait(0.6);
    EXPECT_EQ(free->Position(), home);
    EXPECT_EQ(CountHeard(pupil.Heard(), "sfx_bad"), 1);
    pupil.PlayToTheEnd();
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 15);
}

// The map button stays in reach of no press while the dialog is open, and the round can be finished afterwards.
TEST_F(OrderThePicturesTest, TheExitDialogHoldsTheCardsAndTheMapButton) {
    Pupil pupil = Begin();
    const Ref<Node> mapButton = pupil.At("MapButton");
    const Vec2 mapPoint = mapButton->Position();
    pupil.Tap(mapButton);
    ASSERT_EQ(pupil.State(), Activity::PAUSE);
    pupil.TapAt(mapPoint);
    const Ref<Node> card = Cards().front();
    const Vec3 home = card->Position();
    pupil.Press(home);
    pupil.Move(Vec2(home) + Vec2(0, 160));
    pupil.Release();
    pupil.Wait(1);
    EXPECT_EQ(card->Position(), home);
    EXPECT_EQ(pupil.State(), Activity::PAUSE);

    pupil.Tap(pupil.At("CancelBttn"));
    EXPECT_EQ(pupil.State(), Activity::GAME);
    pupil.PlayToTheEnd();
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 16);
}

}  // namespace
}  // namespace quimbor
