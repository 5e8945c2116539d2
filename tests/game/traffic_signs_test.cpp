/*
 * Drags traffic signs onto places along a street and checks which places get filled, what is
 * scored and which sounds are heard. The fixture opens the activity while it is being built and
 * SetUp waits for the first turn, so each test starts with a street ready for a sign. A sign and
 * its place share one name, from which their nodes and the sprite of a filled place are found.
 * Drop makes one judged drag and returns when the street can take another; tests that look at what
 * happens in between drag by themselves.
 */
#include "engine/render/sprite.h"
#include "game/game_fixture.h"

namespace quimbor {
namespace {

using SignDrop = std::pair<std::string, std::string>;  // a sign, and the place it is dropped on

class TrafficSignsTest : public GameTest {
protected:
    // The member pupil below is already initialised when this runs, since the fixture is
    // constructed before SetUp is called.
    void SetUp() override { AwaitOpenTurn(pupil); }

    Ref<Node> Sign(const std::string& sign) const { return pupil.At("ActivityObject/Drag_" + sign); }
    Ref<Node> Place(const std::string& sign) const { return pupil.At("ActivityObject/Place_" + sign); }
    int Score() const { return pupil.Activity()->ScoreEncapsulation(); }
    // Both have to hold: the place has lost its tag, and it shows the small picture of its own
    // sign. A place that shows anything else does not count as filled.
    bool Filled(const std::string& place) const {
        return Place(place)->tag == "Untagged" && Place(place)->Get<Sprite>()->Name() == place + "Small";
    }

    // Drops it and waits until the street takes the next sign, or has ended.
    void Drop(const SignDrop& drop) {
        pupil.Drag(Sign(drop.first), Place(drop.second));
        // Right after the drag the state may still be the GAME of the turn before, which would end
        // the wait below at once.
        pupil.Wait(0.1);
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == IBaseGameLogic::GAME || pupil.Done(); }, 30));
    }

    Pupil pupil = Open("W05R02A01");
};

// The names are parts of node and sprite names, so their spelling counts. The test of the eighth
// placement also relies on the order, as it uses each sign's successor as the wrong one.
const Strings kSigns{"bikesOnly",  "busStop",         "keepSilent",        "noRightTurn",
                     "parkingLot", "pedestrianCross", "playgroundWarning", "schoolWarning"};

// One sequence of drops and what it leads to. The list filled holds every place with its sign at
// the end, whether the child or the app put it there; all other places have to be open still.
struct PlacingCase {
    std::string name;
    std::vector<SignDrop> drops;
    int score;
    Strings filled;
};

class PlacingTest : public TrafficSignsTest, public testing::WithParamInterface<PlacingCase> {};

TEST_P(PlacingTest, OnlyThePlacesOwnSignScores) {
    // A fatal failure inside Drop only leaves Drop, so this check is what ends the test as well.
    for (const SignDrop& drop : GetParam().drops) ASSERT_NO_FATAL_FAILURE(Drop(drop));
    EXPECT_EQ(Score(), GetParam().score);
    for (const std::string& sign : kSigns) {
        const bool filled = std::ranges::find(GetParam().filled, sign) != GetParam().filled.end();
        EXPECT_EQ(Filled(sign), filled) << sign;
        // A placed sign can no longer be dragged, while one whose place is open has to stay
        // draggable, even after it was dropped wrongly.
        EXPECT_EQ(Sign(sign)->tag, filled ? "Untagged" : "Draggable") << sign;
    }
}

// Misses count by place, not by sign. Two wrong drops on parkingLot fill it for 0 points even if
// both were busStop, and busStop still earns its 2 afterwards. One wrong drop on each of two
// places fills neither.
INSTANTIATE_TEST_SUITE_P(
    Drops, PlacingTest,
    testing::Values(PlacingCase{"ItsOwnSign", {{"busStop", "busStop"}}, 2, {"busStop"}},
                    PlacingCase{"RightAfterAWrongOne",
                                {{"busStop", "schoolWarning"}, {"schoolWarning", "schoolWarning"}},
                                2,
                                {"schoolWarning"}},
                    // Two different wrong signs on one place: its own sign goes there, for nothing.
                    PlacingCase{"TwoWrongOnOnePlace",
                                {{"busStop", "schoolWarning"}, {"keepSilent", "schoolWarning"}},
                                0,
                                {"schoolWarning"}},
                    PlacingCase{"WrongOnTwoPlaces", {{"busStop", "schoolWarning"}, {"busStop", "keepSilent"}}, 0, {}},
                    PlacingCase{"SolvedThenRight",
                                {{"busStop", "parkingLot"}, {"busStop", "parkingLot"}, {"busStop", "busStop"}},
                                2,
                                {"parkingLot", "busStop"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(TrafficSignsTest, AWrongSignFliesBackWhileTheRightOneBlinksAndIsNamed) {
    const Vec3 home = Sign("busStop")->Position();
    const Ref<Sprite> highlight = Sign("schoolWarning")->Child("Highlight")->Get<Sprite>();
    pupil.Drag(Sign("busStop"), Place("schoolWarning"));
    EXPECT_TRUE(pupil.WaitUntil([&] { return highlight->visible; }, 5));
    AwaitOpenTurn(pupil, 0.1);
    EXPECT_FALSE(highlight->visible);
    EXPECT_LT(glm::distance(Sign("busStop")->Position(), home), 1);
    // The sign that is named is the one that belongs to the place, not the one that was dropped.
    EXPECT_EQ(CountHeard(pupil.Heard(), "activity01/schoolwarning"), 1);
    EXPECT_EQ(CountHeard(pupil.Heard(), "activity01/busstop"), 0);
}

TEST_F(TrafficSignsTest, ASignOverNoPlaceFliesBackWithNoErrorAndDraggingStaysOn) {
    const Vec3 home = Sign("busStop")->Position();
    pupil.Drag(Sign("busStop"), Vec2(-600, 50));
    // Checked straight after the drag: a drop over no place does not close the turn, even while
    // the sign is still on its way back.
    EXPECT_EQ(pupil.State(), IBaseGameLogic::GAME);
    pupil.Wait(1.2);
    EXPECT_LT(glm::distance(Sign("busStop")->Position(), home), 1);
    EXPECT_EQ(CountHeard(pupil.Heard(), "sfx_bad"), 0);
    // Not counted: one more wrong sign there does not yet fill the place.
    Drop({"busStop", "schoolWarning"});
    EXPECT_FALSE(Filled("schoolWarning"));
}

// The last place can only get its own sign, so eight places solved by the app cannot happen: the least is 2.
TEST_F(TrafficSignsTest, TheEighthPlacementEndsTheGameAndTheLastSignAlwaysScores) {
    // Seven rounds, with s from 0 to 6. The wrong sign is the next in the list, whose own place is
    // still open, so it can still be dragged. Two drops of it fill place s for nothing, which
    // leaves only schoolWarning for the end.
    for (int s = 0; s + 1 < std::ssize(kSigns); ++s) {
        const std::string& wrong = kSigns.at(s + 1);
        Drop({wrong, kSigns.at(s)});
        Drop({wrong, kSigns.at(s)});
        ASSERT_TRUE(Filled(kSigns.at(s))) << kSigns.at(s);
    }
    EXPECT_FALSE(pupil.Done());
    Drop({kSigns.back(), kSigns.back()});
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Done(); }, 10));
    EXPECT_EQ(Score(), 2);
}

TEST_F(TrafficSignsTest, SignsDroppedUnderTheExitDialogAreNotJudged) {
    pupil.Tap(pupil.At("MapButton"));
    ASSERT_EQ(pupil.State(), IBaseGameLogic::PAUSE);
    const Vec3 home = Sign("busStop")->Position();
    // By hand, since the dialog covers the street.
    pupil.Press(Vec2(home));
    // The finger moves by a tenth of the way at a time, from the sign towards its place.
    for (float f = 0.1f; f <= 1; f += 0.1f) pupil.Move(Lerp(Vec2(home), Vec2(Place("busStop")->Position()), f));
    pupil.Release();
    pupil.Wait(2);
    EXPECT_EQ(Score(), 0);
    EXPECT_FALSE(Filled("busStop"));
    EXPECT_LT(glm::distance(Sign("busStop")->Position(), home), 1);
    pupil.Tap(pupil.At("CancelBttn"));
    AwaitOpenTurn(pupil, 0.5);
    Drop({"busStop", "busStop"});
    // The two points of a first try, so the drag under the dialog left no trace in the score.
    EXPECT_EQ(Score(), 2);
    EXPECT_TRUE(Filled("busStop"));
}

}  // namespace
}  // namespace quimbor
