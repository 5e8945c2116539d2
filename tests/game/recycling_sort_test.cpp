#include "engine/collision/collider.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "game/game_fixture.h"
#include "players/world08/recycling_bins.h"
#include "widgets/drag_drop_2dtk.h"

namespace quimbor {
namespace {

// After a picnic the child sorts eight pieces of waste into six bins.
class RecyclingSort : public GameTest {
protected:
    static constexpr auto kSlot = "W08R02A01";
    // On the cloth, far above every bin.
    static constexpr Vec2 kOnTheCloth{-45, 200};

    static Ref<Node> Piece(Pupil& pupil, int n) {
        return pupil.At("ActivityObject/DragContainer/Drag_" + std::to_string(n));
    }
    static Ref<Node> Bin(Pupil& pupil, const std::string& name) {
        return pupil.At("ActivityObject/DropZoneContainer/" + name);
    }
    static bool Reachable(Ref<Node> piece) { return piece->Get<BoxCollider>()->Enabled(); }
    static bool Shown(Ref<Node> node) { return node->Get<Renderer>()->visible; }

    static bool DraggingOn(Pupil& pupil) { return pupil.Activity<IDragDrop2dTK>()->enable; }
    static void AwaitSorting(Pupil& pupil) {
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == IBaseGameLogic::GAME && DraggingOn(pupil); }, 30));
    }

    static void Drop(Pupil& pupil, int n, bool right) {
        const Ref<Node> piece = Piece(pupil, n);
        pupil.Drag(piece, Bin(pupil, right ? RecyclingBinOf(piece) : WrongRecyclingBinOf(piece)));
    }
    // Each piece in its turn: lost after two wrong bins, or put in its own after `misses` wrong ones.
    static void Sort(Pupil& pupil, int n, int misses) {
        for (int miss = 0; miss < std::min(misses, 2); ++miss) {
            AwaitSorting(pupil);
            Drop(pupil, n, false);
        }
        if (misses >= 2) return;
        AwaitSorting(pupil);
        Drop(pupil, n, true);
    }

    // The pictures of waste that the bins show now.
    static std::vector<std::pair<std::string, std::string>> InTheBins(Pupil& pupil) {
        std::vector<std::pair<std::string, std::string>> shown;
        for (const Ref<Node>& bin : pupil.At("ActivityObject/DropZoneContainer")->Children()) {
            for (const Ref<Node>& child : bin->Children()) {
                const Ref<Sprite> sprite = child->TryGet<Sprite>();
                if (sprite && sprite->visible && sprite->Name().find("drag0") != std::string::npos) {
                    shown.emplace_back(bin->name, sprite->Name());
                }
            }
        }
        return shown;
    }

    static Ref<Node> Arrow(Pupil& pupil) { return pupil.At("ActivityObject/NextButton"); }
};

// While one piece's wrong bin is being answered, another dropped beside every bin comes home free and can be taken
// again; the piece being judged stays out of reach until its answer is over, and then both can be sorted.
TEST_F(RecyclingSort, OnlyThePieceBeingJudgedIsOutOfReach) {
    Pupil pupil = Open(kSlot);
    AwaitSorting(pupil);
    const Ref<Node> judged = Piece(pupil, 1), other = Piece(pupil, 2);
    const Vec3 home = other->Position();
    Drop(pupil, 1, false);
    ASSERT_TRUE(pupil.WaitUntil([&] { return DraggingOn(pupil); }, 3));
    // A quick flick, so that it is home again before the wrong bin's answer is over.
    pupil.Press(Vec2(other->Position()));
    pupil.Move(kOnTheCloth);
    pupil.Release();
    pupil.WaitUntil([&] { return Reachable(other) || pupil.State() != IBaseGameLogic::ERROR; }, 3);
    EXPECT_TRUE(Reachable(other));
    EXPECT_EQ(pupil.State(), IBaseGameLogic::ERROR) << "the wrong bin's answer was over before the piece came home";
    EXPECT_NEAR(other->Position().x, home.x, 0.5);
    EXPECT_FALSE(Reachable(judged));
    EXPECT_EQ(CountHeard(pupil.Heard(), "sfx_bad"), 1);

    AwaitSorting(pupil);
    EXPECT_TRUE(Reachable(judged));
    EXPECT_TRUE(Reachable(other));
    for (int n = 1; n <= 8; ++n) Sort(pupil, n, 0);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 15);
}

// A piece lost after two wrong bins shows in its own bin for nothing. Exactly 10 is praised: the mascot comes, the
// arrow waits for the child, and then a tick rises from each bin that the game filled.
TEST_F(RecyclingSort, APieceLostGoesInByItselfAndTenEarnsTheWholeEnding) {
    Pupil pupil = Open(kSlot);
    const bool first = Piece(pupil, 1)->Get<Sprite>()->Name().ends_with("_A");
    Sort(pupil, 1, 2);
    ASSERT_TRUE(pupil.WaitUntil([&] { return !InTheBins(pupil).empty(); }, 10));
    const Ref<Node> lost = Piece(pupil, 1);
    EXPECT_EQ(InTheBins(pupil),
              (std::vector<std::pair<std::string, std::string>>{{RecyclingBinOf(lost), lost->Get<Sprite>()->Name()}}));
    EXPECT_FALSE(Shown(lost));
    EXPECT_FALSE(Reachable(lost));
    EXPECT_EQ(CountHeard(pupil.Heard(), "sfx_bad"), 2);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 0);

    for (int n = 2; n <= 3; ++n) Sort(pupil, n, 2);
    for (int n = 4; n <= 8; ++n) Sort(pupil, n, 0);
    ASSERT_TRUE(pupil.WaitUntil([&] { return Shown(Arrow(pupil)); }, 30));
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 10);
    EXPECT_EQ(std::ssize(InTheBins(pupil)), 8);
    EXPECT_EQ(CountHeard(pupil.Heard(), "ordercongrats"), 1);
    EXPECT_EQ(CountHeard(pupil.Heard(), "outro1"), 1);
    EXPECT_NEAR(pupil.At("Quimbor")->Position().y, -248, 1);
    pupil.Wait(5);
    EXPECT_FALSE(pupil.Done());

    pupil.Tap(Arrow(pupil));
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Done(); }, 30));
    const std::set<int> unused = first ? std::set{4, 6} : std::set{1};
    for (int n = 1; n <= 6; ++n) {
        const Ref<Node> tick = pupil.At("ActivityObject/ResultContainer/Result" + std::to_string(n));
        if (unused.contains(n)) {
            EXPECT_EQ(Vec2(tick->Position()), Vec2(1000, 1000)) << n;
        } else {
            EXPECT_NEAR(tick->localScale.x, 1, 0.01) << n;
            EXPECT_NEAR(tick->Position().y, 30, 1) << n;
        }
    }
}

// Below 10 the activity ends three seconds after the last piece, without praise or arrow.
TEST_F(RecyclingSort, NineEndsQuietly) {
    Pupil pupil = Open(kSlot);
    for (int n = 1; n <= 3; ++n) Sort(pupil, n, 2);
    Sort(pupil, 4, 1);
    for (int n = 5; n <= 8; ++n) Sort(pupil, n, 0);
    EXPECT_TRUE(pupil.WaitUntil([&] { return pupil.Done(); }, 6));
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 9);
    EXPECT_EQ(CountHeard(pupil.Heard(), "ordercongrats"), 0);
    EXPECT_EQ(CountHeard(pupil.Heard(), "greatwork"), 0);
    EXPECT_FALSE(Shown(Arrow(pupil)));
}

// The bulb blinks until it is pressed, and never again after its explanation; a label is read out, lit as it is said,
// and dragging waits for it.
TEST_F(RecyclingSort, TheBulbExplainsOnceForAllAndALabelReadsItself) {
    Pupil pupil = Open(kSlot);
    AwaitSorting(pupil);
    const Ref<Node> bulb = pupil.At("ActivityObject/Bulb");
    const Ref<Renderer> glow = bulb->Child(0)->Get<Renderer>();
    EXPECT_TRUE(pupil.WaitUntil([&] { return glow->visible; }, 1));
    pupil.Tap(bulb);
    ASSERT_TRUE(pupil.WaitUntil([&] { return CountHeard(pupil.Heard(), "bulbexplanation") == 1; }, 1));
    EXPECT_FALSE(pupil.WaitUntil([&] { return glow->visible; }, 20));
    EXPECT_TRUE(bulb->Get<BoxCollider>()->Enabled());

    const Ref<Node> label = Bin(pupil, "DropZone2")->Child("Text");
    pupil.Tap(label);
    ASSERT_TRUE(pupil.WaitUntil([&] { return CountHeard(pupil.Heard(), "latas") == 1; }, 1));
    EXPECT_FALSE(DraggingOn(pupil));
    EXPECT_TRUE(pupil.WaitUntil([&] { return label->Get<RichText>()->text.find("</color>") != std::string::npos; }, 2));
    AwaitSorting(pupil);
    pupil.Wait(1);
    EXPECT_EQ(label->Get<RichText>()->text, "Latas");
    EXPECT_FALSE(glow->visible);
}

}  // namespace
}  // namespace quimbor
