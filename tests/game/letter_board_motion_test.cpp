/*
 * Checks the letter board's timed motions and the colours of its letter forms by calling the board
 * directly, without playing a turn. The fixture opens a slot, takes the board from it and waits
 * for an open turn, so that no motion of the opening is still running when a test begins.
 */
#include "game/game_fixture.h"
#include "players/letters/letter_player.h"

namespace quimbor {
namespace {

class BoardMotion : public GameTest {
protected:
    // Members are initialised before this body runs, in the order of their declaration: the board
    // is taken from the pupil, so it must stay below it.
    BoardMotion() { AwaitOpenTurn(pupil, 0.1, 90); }

    Ref<Node> Forms(int group) const {
        return board->node->Child(fmt::format("LeftSquare/CharacterVariation0{}", group));
    }

    Pupil pupil = Open("W02R02A00");
    Ref<PlayWithCharacterBoard> board = BoardOf(pupil);
};

// Each motion takes a second, and presses wait for its end.
TEST_F(BoardMotion, TheBoardRestsWhenItsMotionHasEnded) {
    // The order counts: the row must be out before it can fold, and the checks after the loop read
    // what the last two motions leave behind.
    const std::vector<std::pair<std::string, std::function<void()>>> motions = {
        {"the paint row", [this] { board->ShowPaintButtons(true); }},
        {"the paint row folding", [this] { board->ShowPaintButtons(false); }},
        {"the letter's fade", [this] { board->FadeLeftSquareCharacterFromTo(1, 0); }},
        {"both letters' forms",
         [this] { board->MoveScaleLeftSquareCharactersVariationsTo({Vec2{-150, 60}, Vec2{150, -60}}, {0.8f, 0.5f}); }},
    };
    board->ShowLeftSquareCharacterVariation(true, true);
    for (const auto& [motion, start] : motions) {
        start();
        // Half a second falls in the middle of the motion, and 0.6 more makes 1.1 seconds, just
        // past its end.
        pupil.Wait(0.5);
        EXPECT_FALSE(board->Available()) << motion;
        pupil.Wait(0.6);
        EXPECT_TRUE(board->Available()) << motion;
    }
    // Each group takes the place and scale at its own index: the first stands at (-150, 60) with
    // 0.8, the second at (150, -60) with 0.5.
    for (int group = 0; group < 2; ++group) {
        const Ref<Node> forms = Forms(group);
        EXPECT_EQ(Vec2(forms->localPosition), (group == 0 ? Vec2{-150, 60} : Vec2{150, -60}));
        EXPECT_FLOAT_EQ(forms->localScale.x, group == 0 ? 0.8f : 0.5f);
    }
    EXPECT_FLOAT_EQ(board->node->Child("LeftSquare/Character")->Get<RichText>()->alpha, 0);
}

// Colours given to the second letter's forms leave the first letter's alone, and a new letter is chosen afresh.
TEST_F(BoardMotion, EachLettersFormsTakeTheirOwnColours) {
    const auto colours = [this](int group) {
        std::vector<std::string> hex;
        for (const Ref<RichText>& text : Forms(group)->GetInEachChild<RichText>()) hex.push_back(text->color.ToHex());
        return hex;
    };
    const std::vector<std::string> before = colours(0);
    board->SetLeftSquareChar01Colors(colors::kBlack, colors::kRed, colors::kWhite, colors::kBlack);
    // The forms are read in child order, which is the order of the four colours passed in. The
    // palette's red is E8503F, not a pure red.
    EXPECT_THAT(colours(1), testing::ElementsAre("000000", "E8503F", "FFFFFF", "000000"));
    EXPECT_EQ(colours(0), before);

    board->SetLeftSquareCharacterVariations({"a", "e"});
    EXPECT_EQ(colours(1), colours(0)) << "the top left form is chosen again";
}

}  // namespace
}  // namespace quimbor
