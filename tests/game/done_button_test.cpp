#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/game_fixture.h"
#include "players/letters/letter_player.h"

namespace quimbor {
namespace {

// The button's own colour, seen on screen below its sign and inside its rim.
Pixel FillOf(Ref<Node> button) {
    const Vec2 size = button->Get<Sprite>()->Size() * Vec2(button->WorldScale());
    const Vec2 below = Vec2(button->Position()) - Vec2(0, 0.36f * size.y);
    const Vec2 point = Screen::FlipY(Camera::Main()->WorldToScreen({below, 0}));
    return Screen::Capture().At(static_cast<int>(point.x), static_cast<int>(point.y));
}

int Distance(Pixel a, Pixel b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// "I am done" and the mascot's paw are on one screen: the child must never take one for the other.
TEST_F(GameTest, TheDoneButtonNeverLooksLikeTheMascotsPaw) {
    const auto awaitTurn = [](Pupil& pupil) {
        return pupil.WaitUntil([&] { return pupil.State() == IBaseGameLogic::GAME; }, 90);
    };
    Pupil machine = Open("W02R03A03");
    ASSERT_TRUE(awaitTurn(machine));
    EXPECT_GT(Distance(FillOf(machine.At("Machine/PawButton")), FillOf(machine.At("QuibButton"))), 120);

    Pupil board = Open("W02R02A00");
    ASSERT_TRUE(awaitTurn(board));
    ChooseMode(board, LetterMode::COLORING);
    board.Wait(0.1);
    ASSERT_TRUE(awaitTurn(board));
    EXPECT_GT(Distance(FillOf(board.At("ActionButton")), FillOf(board.At("QuibButton"))), 120);
}

}  // namespace
}  // namespace quimbor
