#include "engine/render/sprite.h"
#include "game/game_fixture.h"
#include "widgets/drag_drop_2dtk.h"

namespace quimbor {
namespace {

bool Shown(Ref<Node> node) {
    return node->Get<Renderer>()->visible;
}

// The child fills the two ducks' worlds and presses the paw; each of the sixteen pictures that agrees is a point.
class DucksWorlds : public GameTest {
protected:
    static bool DraggingOn(Pupil& pupil) {
        return pupil.State() == IBaseGameLogic::GAME && pupil.Activity<IDragDrop2dTK>()->enable;
    }
    static void AwaitDragging(Pupil& pupil) {
        ASSERT_TRUE(pupil.WaitUntil([&] { return DraggingOn(pupil); }, 120));
    }
    static Ref<Node> Thing(Pupil& pupil, int n) {
        return pupil.At("ActivityObject/DragContainer/Drag_" + std::to_string(n));
    }
    static Ref<Node> Drop(Pupil& pupil, const std::string& name) {
        return pupil.At("ActivityObject/DropContainer/" + name);
    }
    static void Carry(Pupil& pupil, int n, bool toHers) {
        pupil.Drag(Thing(pupil, n), pupil.At(toHers ? "ActivityObject/VovarozaDrop" : "ActivityObject/VaduvozeDrop"));
        AwaitDragging(pupil);
    }
    static void CheckWork(Pupil& pupil) { pupil.Tap(pupil.At("ActivityObject/PawButton")); }
    // The names of the drop pictures shown now.
    static std::set<std::string> ShownDrops(Pupil& pupil) {
        std::set<std::string> shown;
        for (const Ref<Node>& drop : pupil.At("ActivityObject/DropContainer")->Children()) {
            if (Shown(drop)) shown.insert(drop->name);
        }
        return shown;
    }
    static const std::set<std::string>& Solution() {
        static const std::set<std::string> kSolution{"VovarozaDrop_1", "VovarozaDrop_2", "VovarozaDrop_3",
                                                     "VovarozaDrop_4", "VaduvozeDrop_5", "VaduvozeDrop_6",
                                                     "VaduvozeDrop_7", "VaduvozeDrop_8"};
        return kSolution;
    }
};

TEST_F(DucksWorlds, EverythingInItsOwnWorldEndsWithBothDucksOverTheirWorlds) {
    Pupil pupil = Open("W08R01A01");
    AwaitDragging(pupil);
    for (int n = 1; n <= 8; ++n) Carry(pupil, n, n <= 4);
    EXPECT_EQ(ShownDrops(pupil), Solution());
    for (int n = 1; n <= 8; ++n) EXPECT_FALSE(Shown(Thing(pupil, n)));

    CheckWork(pupil);
    ASSERT_TRUE(pupil.WaitUntil([&] { return CountHeard(pupil.Heard(), "_outro1") > 0; }, 20));
    // More sunflowers in her world and more rubbish and dead flowers in his.
    for (const Ref<Node>& duck : pupil.At("ActivityObject/Ducks")->Children()) {
        EXPECT_TRUE(Shown(duck));
        EXPECT_GT(duck->Get<Sprite>()->color.a, 0.9f);
    }
    EXPECT_EQ(Drop(pupil, "VovarozaDrop_5")->Get<Sprite>()->Name(), "vaduvozeDrop2");
    EXPECT_EQ(Drop(pupil, "VaduvozeDrop_4")->Get<Sprite>()->Name(), "vovarozaDrop4");
    EXPECT_FALSE(Shown(Drop(pupil, "VaduvozeDrop_1")));

    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Done(); }, 40));
    EXPECT_EQ(pupil.Activity()->Score(), 16);
    for (const char* clip : {"_outro2", "_outro3", "_outro4"}) EXPECT_EQ(CountHeard(pupil.Heard(), clip), 1) << clip;
    EXPECT_EQ(CountHeard(pupil.Heard(), "_errorwarning"), 0);
    EXPECT_THAT(SpokenOver(pupil.Heard()), testing::IsEmpty());
}

// Nothing placed agrees in the eight pictures that belong hidden; a thing in the wrong world costs its two pictures
// and comes back to the tray, at its own place.
TEST_F(DucksWorlds, AFirstWrongCheckTakesTheMisplacedThingsBackAndASecondShowsTheSolution) {
    Pupil pupil = Open("W08R01A01");
    AwaitDragging(pupil);
    CheckWork(pupil);
    ASSERT_TRUE(pupil.WaitUntil([&] { return CountHeard(pupil.Heard(), "_errorwarning") == 1; }, 10));
    AwaitDragging(pupil);
    EXPECT_EQ(pupil.Activity()->Score(), 8);
    EXPECT_TRUE(ShownDrops(pupil).empty());

    const Vec3 place = Thing(pupil, 1)->Position();
    Carry(pupil, 1, false);
    EXPECT_TRUE(Shown(Drop(pupil, "VovarozaDrop_5")));
    for (int n = 2; n <= 8; ++n) Carry(pupil, n, n <= 4);
    CheckWork(pupil);
    ASSERT_TRUE(pupil.WaitUntil([&] { return CountHeard(pupil.Heard(), "_solution") == 1; }, 10));
    EXPECT_EQ(pupil.Activity()->Score(), 14);
    EXPECT_NEAR(Thing(pupil, 1)->Position().x, place.x, 0.5);
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Done(); }, 10));
    EXPECT_EQ(ShownDrops(pupil), Solution());
    EXPECT_FALSE(Shown(Thing(pupil, 1)));  // the whole tray goes with the solution
    EXPECT_EQ(pupil.Activity()->Score(), 14);
    EXPECT_EQ(CountHeard(pupil.Heard(), "_outro1"), 0);
}

TEST_F(DucksWorlds, AThingTakenBackByACheckReturnsToItsPlaceOnTheTray) {
    Pupil pupil = Open("W08R01A01");
    AwaitDragging(pupil);
    const Vec3 place = Thing(pupil, 6)->Position();
    Carry(pupil, 6, true);
    EXPECT_TRUE(Shown(Drop(pupil, "VaduvozeDrop_2")));
    CheckWork(pupil);
    AwaitDragging(pupil);
    // 8 hidden that agree, less the one shown in her world, and none in the right worlds shown.
    EXPECT_EQ(pupil.Activity()->Score(), 7);
    EXPECT_FALSE(Shown(Drop(pupil, "VaduvozeDrop_2")));
    EXPECT_TRUE(Shown(Thing(pupil, 6)));
    EXPECT_NEAR(Thing(pupil, 6)->Position().x, place.x, 0.5);
    EXPECT_NEAR(Thing(pupil, 6)->Position().y, place.y, 0.5);
}

// Let go beside the worlds, a thing glides back for a second, and nothing else can be taken meanwhile.
TEST_F(DucksWorlds, AThingLetGoOutsideTheWorldsGlidesBack) {
    Pupil pupil = Open("W08R01A01");
    AwaitDragging(pupil);
    const Ref<Node> thing = Thing(pupil, 3);
    const Vec3 place = thing->Position();
    pupil.Drag(thing, Vec2{0, -200});
    EXPECT_FALSE(pupil.Activity<IDragDrop2dTK>()->enable);
    pupil.Wait(1.2);
    EXPECT_TRUE(DraggingOn(pupil));
    EXPECT_NEAR(thing->Position().x, place.x, 0.5);
    EXPECT_TRUE(ShownDrops(pupil).empty());
    EXPECT_TRUE(Shown(thing));
}

// A glide back that ends while the paw's verdict is being told does not hand the things back before it is over.
TEST_F(DucksWorlds, NothingCanBeDraggedWhileACheckIsTold) {
    Pupil pupil = Open("W08R01A01");
    AwaitDragging(pupil);
    pupil.Drag(Thing(pupil, 2), Vec2{0, -200});
    CheckWork(pupil);
    pupil.Wait(1.5);
    ASSERT_EQ(CountHeard(pupil.Heard(), "_errorwarning"), 1);
    EXPECT_FALSE(pupil.Activity<IDragDrop2dTK>()->enable);
    AwaitDragging(pupil);
    EXPECT_EQ(pupil.Activity()->Score(), 8);
}

}  // namespace
}  // namespace quimbor
