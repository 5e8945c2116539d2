#include "engine/collision/collider.h"
#include "engine/render/renderer.h"
#include "engine/text/rich_text.h"
#include "game/game_fixture.h"
#include "widgets/drag_drop_2dtk.h"
#include "widgets/drag_piece.h"

namespace quimbor {
namespace {

using testing::HasSubstr;

// The three culture games of world 9: two children to dress, a house to choose and the family's activities to place.
class CultureGames : public GameTest {
protected:
    static bool Shown(Ref<Node> node) { return node->Get<Renderer>()->visible; }
    static bool Draggable(Ref<Node> drag) { return Shown(drag) && drag->Get<Collider>()->Enabled(); }
    static bool DraggingOn(Pupil& pupil) {
        return pupil.State() == IBaseGameLogic::GAME && pupil.Activity<IDragDrop2dTK>()->enable;
    }
    static void AwaitDragging(Pupil& pupil) {
        ASSERT_TRUE(pupil.WaitUntil([&] { return DraggingOn(pupil); }, 60));
    }
    static bool OnScreen(Pupil& pupil, int section) {
        return pupil.At("DragSection" + std::to_string(section))->Position() == Vec3{0};
    }
    static std::string Piece(int section, const char* role, int n) {
        static const char* const kKinds[] = {"", "Outfit", "House", "Action"};
        return "DragSection" + std::to_string(section) + "/" + role + "Container/" + kKinds[section] + role + "_" +
               std::to_string(n);
    }
    static Ref<Node> Drag(Pupil& pupil, int section, int n) { return pupil.At(Piece(section, "Drag", n)); }
    static Ref<Node> Drop(Pupil& pupil, int section, int n) { return pupil.At(Piece(section, "Drop", n)); }
    static void Carry(Pupil& pupil, int section, int n, const std::string& zone) {
        pupil.Drag(Drag(pupil, section, n), pupil.At("DragSection" + std::to_string(section) + "/" + zone));
        AwaitDragging(pupil);
    }
    static void Check(Pupil& pupil, int section) {
        pupil.Tap(pupil.At("DragSection" + std::to_string(section) + "/PawButton"));
    }
    // The numbers of the section's pictures shown now.
    static std::set<int> ShownDrops(Pupil& pupil, int section) {
        std::set<int> shown;
        for (const Ref<Node>& drop : pupil.At("DragSection" + std::to_string(section) + "/DropContainer")->Children()) {
            if (Shown(drop)) shown.insert(std::stoi(drop->name.substr(drop->name.rfind('_') + 1)));
        }
        return shown;
    }
    // A good pupil plays the sections before it.
    static void ReachSection(Pupil& pupil, const std::string& slot, int section) {
        for (;;) {
            AwaitOpenTurn(pupil);
            if (OnScreen(pupil, section) && DraggingOn(pupil)) return;
            PlayerOf(slot).turn(pupil);
        }
    }
};

// What a piece does to the other pieces when it is put on a child.
TEST_F(CultureGames, APieceTakesOffTheOthersOfItsGroupAndFliesBackFromTheOtherChild) {
    struct Case {
        std::string slot;
        std::vector<std::pair<int, std::string>> drops;
        std::set<int> worn;
        // Draggable again after the drops.
        std::set<int> back;
    };
    const std::vector<Case> cases{
        {"W09R01A01", {{1, "LeftKid"}, {2, "LeftKid"}}, {2}, {1}},
        {"W09R02A01", {{4, "LeftKid"}, {2, "LeftKid"}, {14, "RightKid"}, {13, "RightKid"}}, {2, 4, 13}, {14}},
        {"W09R03A01", {{3, "RightKid"}}, {}, {3}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.slot);
        Restart();
        Pupil pupil = Open(test.slot);
        AwaitDragging(pupil);
        for (const auto& [n, zone] : test.drops) Carry(pupil, 1, n, zone);
        EXPECT_EQ(ShownDrops(pupil, 1), test.worn);
        for (int n = 1; n <= 14; ++n) EXPECT_EQ(Draggable(Drag(pupil, 1, n)), !test.worn.contains(n)) << n;
        for (const int n : test.back) {
            EXPECT_EQ(Vec2{Drag(pupil, 1, n)->Position()}, Vec2{DragPiece::Of(Drag(pupil, 1, n))->home}) << n;
        }
    }
}

// A first wrong check takes off only the wrong pieces and shows the photo of the children dressed; a second counts the
// right pieces worn and shows the rest.
TEST_F(CultureGames, TheSecondWrongCheckOfTheClothesScoresWhatIsRightAndDressesTheChildren) {
    Pupil pupil = Open("W09R01A01");
    AwaitDragging(pupil);
    Carry(pupil, 1, 2, "LeftKid");
    Carry(pupil, 1, 5, "LeftKid");
    Check(pupil, 1);
    ASSERT_TRUE(pupil.WaitUntil([&] { return Shown(pupil.At("DragSection1/HintFrame")); }, 10));
    AwaitDragging(pupil);
    EXPECT_FALSE(Shown(pupil.At("DragSection1/HintFrame")));
    EXPECT_EQ(ShownDrops(pupil, 1), std::set<int>{2});
    EXPECT_TRUE(Draggable(Drag(pupil, 1, 5)));
    EXPECT_EQ(CountHeard(pupil.Heard(), "activity01/hint1"), 1);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 0);

    Check(pupil, 1);
    ASSERT_TRUE(pupil.WaitUntil([&] { return CountHeard(pupil.Heard(), "activity01/solution1") == 1; }, 10));
    EXPECT_EQ(ShownDrops(pupil, 1), (std::set<int>{2, 4, 6, 7, 8, 10, 12, 13}));
    AwaitOpenTurn(pupil);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 1);
    EXPECT_TRUE(Shown(pupil.At("ArrowButton")));
}

// Only the last house dropped stands; a wrong one goes back at the check, and the right one then earns a point. A
// house that is tapped says its name.
TEST_F(CultureGames, OneHouseStandsAtATimeAndATapSaysWhichItIs) {
    Pupil pupil = Open("W09R03A01");
    ReachSection(pupil, "W09R03A01", 2);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 8);
    pupil.Tap(Drag(pupil, 2, 1));
    AwaitDragging(pupil);
    EXPECT_EQ(pupil.Heard().back().words, "Una carpa.");

    Carry(pupil, 2, 1, "HouseZone");
    Carry(pupil, 2, 3, "HouseZone");
    EXPECT_EQ(ShownDrops(pupil, 2), std::set<int>{3});
    EXPECT_TRUE(Draggable(Drag(pupil, 2, 1)));
    EXPECT_FALSE(Draggable(Drag(pupil, 2, 3)));
    Check(pupil, 2);
    AwaitDragging(pupil);
    EXPECT_THAT(ShownDrops(pupil, 2), testing::IsEmpty());
    EXPECT_TRUE(Draggable(Drag(pupil, 2, 3)));

    Carry(pupil, 2, 2, "HouseZone");
    Check(pupil, 2);
    ASSERT_TRUE(pupil.WaitUntil([&] { return CountHeard(pupil.Heard(), "activity01/postcongrats2") == 1; }, 10));
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 9);
}

// An activity takes the place it is dropped on, 90 above it, and sends the one it displaces back to the tray.
TEST_F(CultureGames, AnActivityDisplacesTheOneOnItsPlaceAndTenOrMoreEndsWithThePhoto) {
    Pupil pupil = Open("W09R01A01");
    ReachSection(pupil, "W09R01A01", 3);
    const Vec3 left = pupil.At("DragSection3/LeftAction")->Position();
    Carry(pupil, 3, 1, "LeftAction");
    EXPECT_EQ(Vec2{Drop(pupil, 3, 1)->Position()}, (Vec2{left.x, left.y + 90}));
    Carry(pupil, 3, 2, "LeftAction");
    EXPECT_EQ(ShownDrops(pupil, 3), std::set<int>{2});
    EXPECT_EQ(Vec2{Drop(pupil, 3, 1)->Position()}, (Vec2{1000, 1000}));
    EXPECT_TRUE(Draggable(Drag(pupil, 3, 1)));
    EXPECT_FALSE(Draggable(Drag(pupil, 3, 2)));

    Carry(pupil, 3, 3, "CenterAction");
    Carry(pupil, 3, 5, "RightAction");
    Check(pupil, 3);
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Done(); }, 60));
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 16);
    EXPECT_TRUE(Shown(pupil.At("KidPhoto")));
    for (const char* clip : {"quib_you_did_it", "activity01/outro1", "activity01/outro2"}) {
        EXPECT_EQ(CountHeard(pupil.Heard(), clip), 1) << clip;
    }
    EXPECT_THAT(SpokenOver(pupil.Heard()), testing::IsEmpty());
}

TEST_F(CultureGames, NineOrLessEndsWithoutThePhoto) {
    Pupil pupil = Open("W09R02A01", Pupil::Skill::Bad);
    pupil.PlayToTheEnd();
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 0);
    EXPECT_EQ(CountHeard(pupil.Heard(), "activity01/outro"), 0);
    EXPECT_FALSE(Shown(pupil.At("KidPhoto")));
}

// The longest instructions get a wider bubble, and every first one asks for the mascot's paw in full.
TEST_F(CultureGames, TheBubbleReadsEachInstructionWhole) {
    const std::vector<std::pair<std::string, Vec2>> boxes{
        {"W09R01A01", {990, 82}}, {"W09R02A01", {1042, 70}}, {"W09R03A01", {990, 82}}};
    for (const auto& [slot, box] : boxes) {
        SCOPED_TRACE(slot);
        Restart();
        Pupil pupil = Open(slot);
        AwaitDragging(pupil);
        EXPECT_THAT(pupil.Instruction(), HasSubstr("presiona la huella de Quimbor."));
        EXPECT_EQ(pupil.At("MenuBar/QuibButton/TextBubbleLeftEdge/TextBubbleBody/Text")->Get<RichText>()->box, box);
    }
}

}  // namespace
}  // namespace quimbor
