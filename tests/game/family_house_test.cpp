/*
 * Drags figures through a simulated pupil and checks where each comes to rest: back home after a
 * miss, or snapped to the exact spot after a hit. Drop waits for an open turn before it drags, so
 * the drops of one test run in sequence on the same activity, and a later one meets what the
 * earlier ones left.
 */
#include "game/game_fixture.h"

namespace quimbor {
namespace {

class FamilyHouseTest : public GameTest {
protected:
    void AwaitTurn() {
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == IBaseGameLogic::GAME; }, 40));
    }

    // Where the figure ends up.
    Vec2 Drop(std::string_view figure, Vec2 place) {
        AwaitTurn();
        pupil.Drag(pupil.At(figure), place);
        pupil.Wait(0.8);
        return pupil.At(figure)->Position();
    }

    bool JustHeardAMiss() const { return pupil.Heard().back().key.ends_with("sfx_bad"); }

    Pupil pupil = Open("W01R02A04");
};

TEST_F(FamilyHouseTest, AMissGoesHomeAndSoundsOnlyIfItTouchedSomething) {
    const Vec2 boy = pupil.At("Nino")->Position(), mother = pupil.At("Mama")->Position();
    EXPECT_EQ(Drop("Nino", {-250, -280}), boy);
    EXPECT_FALSE(JustHeardAMiss());
    EXPECT_EQ(Drop("Nino", {30, -78}), boy);
    EXPECT_TRUE(JustHeardAMiss());
    EXPECT_EQ(Drop("Mama", {0, -78}), mother);
    EXPECT_EQ(Drop("Nino", {15, -65}), Vec2(0, -78));
}

TEST_F(FamilyHouseTest, EitherSideWillDoAndTheBirdFollowsTheTree) {
    for (int member = 0; member < 5; ++member) {
        AwaitTurn();
        PlayerOf("W01R02A04").turn(pupil);
    }
    EXPECT_EQ(Drop("Arbol", {-270, -180}), Vec2(-241, -208));
    EXPECT_EQ(Drop("Moto", {110, -240}), Vec2(99, -232));
    // The tree went to x -241, so the bird is refused at 241 and accepted at -241.
    EXPECT_NE(Drop("Pajaro", {241, -62}), Vec2(241, -62));
    EXPECT_EQ(Drop("Pajaro", {-220, -40}), Vec2(-241, -62));
}

}  // namespace
}  // namespace quimbor
