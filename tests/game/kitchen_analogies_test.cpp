/*
 * Plays one activity in which a picture completes a phrase, and checks its score after a miss,
 * after a right answer and after a tap made behind the exit dialog. The helpers look up the
 * current play area afresh at each call, so they follow the activity if it moves on to another
 * area.
 */
#include "core/components/game_object_table.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "game/game_fixture.h"

namespace quimbor {
namespace {

class KitchenAnalogiesTest : public GameTest {
protected:
    Pupil pupil = Open("W03R02A03");

    bool AwaitTurn() {
        return pupil.WaitUntil([&] { return pupil.State() == IBaseGameLogic::GAME; }, 60);
    }
    Ref<Node> Area() const {
        for (const Ref<Node>& child : pupil.Activity<IBaseGameLogic>()->node->Children()) {
            if (child->name.starts_with("AreaDeJuego")) return child;
        }
        return nullptr;
    }
    std::vector<Ref<Node>> Pictures() const { return Area()->Child("Opciones")->Children(); }
    // The area's puesto, from 1 to 8, picks the sprite name of the right picture; at() throws on
    // any other number. With puesto 3, the picture named "leche" is returned.
    Ref<Node> Answer() const {
        static const std::map<int, std::string> kRight{{1, "tenedor"}, {2, "rayador"}, {3, "leche"},   {4, "frutas"},
                                                       {5, "miel"},    {6, "vaso"},    {7, "cuchara"}, {8, "naranjas"}};
        const std::string& right = kRight.at(Area()->Get<GameObjectTable>()->puesto);
        for (const Ref<Node>& picture : Pictures()) {
            if (picture->Get<Sprite>()->Name() == right) return picture;
        }
        return nullptr;
    }
    Ref<Node> AWrongOne() const {
        for (const Ref<Node>& picture : Pictures()) {
            if (picture != Answer()) return picture;
        }
        return nullptr;
    }
    int Score() const { return pupil.Activity<IBaseGameLogic>()->ScoreEncapsulation(); }
};

TEST_F(KitchenAnalogiesTest, AFirstMissIsExplainedAndTheRightPictureThenFillsTheGapForOnePoint) {
    ASSERT_TRUE(AwaitTurn());
    const Ref<Node> phrase = Area()->Child("Frase/txt");
    EXPECT_TRUE(phrase->Get<RichText>()->PlainText().ends_with("___"));
    pupil.Heard();
    pupil.Tap(AWrongOne());
    ASSERT_TRUE(AwaitTurn());
    EXPECT_THAT(pupil.Heard(), testing::Contains(testing::Field(&HeardClip::key, testing::HasSubstr("error1_ejer"))));
    // The name is kept before the tap, because Answer() reads the current area and could name
    // another picture afterwards.
    const std::string right = Answer()->Get<Sprite>()->Name();
    pupil.Tap(Answer());
    pupil.Wait(4);
    // A right answer after one miss is worth 1; the next test gets 2 for a right answer at the
    // first try.
    EXPECT_EQ(Score(), 1);
    const Ref<Node> gap = phrase->Child("obj_00");
    EXPECT_TRUE(gap->Get<Renderer>()->visible);
    EXPECT_EQ(gap->Get<Sprite>()->Name(), right);
}

TEST_F(KitchenAnalogiesTest, TheExitDialogTakesNoAnswer) {
    ASSERT_TRUE(AwaitTurn());
    const Vec2 answer = Answer()->Position();
    pupil.Tap(pupil.At("MapButton"));
    ASSERT_EQ(pupil.State(), IBaseGameLogic::PAUSE);
    // The driver takes screen points, with the origin at the top left and y downwards. A picture
    // at (100, 50) in the world is tapped at (740, 310).
    driver->Tap({640 + answer.x, 360 - answer.y});
    pupil.Wait(2);
    EXPECT_EQ(Score(), 0);
    pupil.Tap(pupil.At("CancelBttn"));
    pupil.Wait(1);
    EXPECT_EQ(pupil.State(), IBaseGameLogic::GAME);
    pupil.Tap(Answer());
    pupil.Wait(3);
    // The full 2 points also show that the tap behind the dialog was not held against her as a
    // miss.
    EXPECT_EQ(Score(), 2);
}

}  // namespace
}  // namespace quimbor
