/*
 * Plays the kitchen activity by dragging fruit and tools onto each other, and checks what a wrong,
 * stray or blocked drag does. A step is recognised by a word of its instruction, so a test
 * advances by AwaitStep, then Centre for a fruit on the sliding stall, then a drag. A later step
 * is reached only by playing those before it.
 */
#include <tuple>

#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "game/game_fixture.h"
#include "widgets/drag_drop_2dtk.h"

namespace quimbor {
namespace {

class FruitSaladTest : public GameTest {
protected:
    // GameTest's constructor has started the driver by the time this member is made, since a base
    // is built before the members of the derived class.
    Pupil pupil = Open("W03R02A02");

    bool AwaitStep(std::string_view word) {
        return pupil.WaitUntil(
            [&] {
                // All three must hold at once; the instruction alone does not tell that the turn
                // is open.
                return pupil.State() == IBaseGameLogic::GAME && !Scene::Find("Quimborn") &&
                       pupil.Instruction().find(word) != std::string::npos;
            },
            90);
    }
    Ref<Node> Kitchen(const std::string& name) const {
        // A thing among the fruit is found by name first, and anything else by its path, so tests
        // name both in the same way.
        const Ref<Node> fruit = pupil.At("sceneGroupjuego/frutas")->FindChild(name);
        return fruit ? fruit : pupil.At("sceneGroupjuego/" + name);
    }
    // Slides the stall until that fruit is in the middle of the screen.
    void Centre(const std::string& fruit) {
        for (int tries = 0; tries < 6 && std::abs(Kitchen(fruit)->Position().x) > 110; ++tries) {
            // A fruit at x 300 gives -1, and the finger then goes from 100 to -110, pulling the
            // stall left. Six swipes are the most, and a fruit within 110 of the middle needs
            // none.
            const float way = Kitchen(fruit)->Position().x > 0 ? -1 : 1;
            pupil.Swipe({way * -100, -160}, {way * 110, -160}, 0.5);
            pupil.Wait(1.5);
        }
    }
    bool InTheBowl(int piece) const {
        return pupil.At("sceneGroupjuego/Bandeja")->Child(piece)->Get<Renderer>()->visible;
    }
    int Score() const { return pupil.Activity<IBaseGameLogic>()->ScoreEncapsulation(); }
    bool PlayOpen() const { return pupil.Activity<IDragDrop2dTK>()->enable; }
};

// The berries are asked for and shine while Quimbor helps, on screen even when the stall was slid far from them.
TEST_F(FruitSaladTest, AnotherThingOnTheRightPlaceComesBackWithHelpAndCostsNothing) {
    ASSERT_TRUE(AwaitStep("moras"));
    const Ref<Node> stall = Kitchen("moras")->Parent();
    // Brings the far end of the stall to the middle: its last fruit when the berries' place is
    // below 4, else its first.
    Centre(stall->Child(Kitchen("moras")->SiblingIndex() < 4 ? stall->ChildCount() - 1 : 0)->name);
    const Vec3 home = Kitchen("Cuchillo")->Position();
    pupil.Heard();
    pupil.Drag(Kitchen("Cuchillo"), Kitchen("lavaPlatos"));
    pupil.Wait(2);
    EXPECT_EQ(CountHeard(pupil.Heard(), "sfx_bad"), 1);
    EXPECT_EQ(Kitchen("Cuchillo")->Position(), home);
    const Ref<Renderer> glow = Kitchen("moras")->Child(0)->Get<Renderer>();
    ASSERT_TRUE(pupil.WaitUntil([&] { return glow->visible; }, 5));
    EXPECT_LT(std::abs(Kitchen("moras")->Position().x), 640 - 75);
    ASSERT_TRUE(AwaitStep("moras"));
    EXPECT_THAT(pupil.Heard(), testing::Contains(testing::Field(&HeardClip::key, testing::EndsWith("feedback"))));

    Centre("moras");
    pupil.Drag(Kitchen("moras"), Kitchen("lavaPlatos"));
    ASSERT_TRUE(AwaitStep("pelar"));
    EXPECT_EQ(Score(), 2);
}

TEST_F(FruitSaladTest, TheKnifeOverANeighbourFirstStillPeelsTheFruitItReaches) {
    ASSERT_TRUE(AwaitStep("moras"));
    Centre("moras");
    pupil.Drag(Kitchen("moras"), Kitchen("lavaPlatos"));
    ASSERT_TRUE(AwaitStep("pelar"));

    // Most of the knife lies over the pears' neighbour, and a little over the pears.
    Centre("peras");
    const Ref<Node> pears = Kitchen("peras");
    const Ref<Node> stall = pears->Parent();
    const Ref<Node> neighbour = stall->Child(pears->SiblingIndex() == 0 ? 1 : pears->SiblingIndex() - 1);
    // Weight 0.4 puts the knife nearer the neighbour: between fruits at x 0 and x 100 it goes to
    // 40.
    const Vec2 between = glm::mix(Vec2(neighbour->Position()), Vec2(pears->Position()), 0.4f);
    pupil.Drag(Kitchen("Cuchillo"), between);
    pupil.Wait(4);
    EXPECT_TRUE(InTheBowl(1));
    EXPECT_FALSE(InTheBowl(2));

    ASSERT_TRUE(AwaitStep("pelar"));
    Centre("manzana");
    pupil.Drag(Kitchen("Cuchillo"), Kitchen("manzana"));
    ASSERT_TRUE(AwaitStep("troza"));
    EXPECT_EQ(Score(), 4);
}

TEST_F(FruitSaladTest, AThingDroppedOnNothingReopensNoPlayWhileARightDropIsPlayed) {
    for (const auto& [word, drag, target] : {std::tuple{"moras", "moras", "lavaPlatos"},
                                             {"pelar", "Cuchillo", "peras"},
                                             {"pelar", "Cuchillo", "manzana"},
                                             {"troza", "Cuchillo", "pinia"},
                                             {"troza", "Cuchillo", "melon"},
                                             {"troza", "Cuchillo", "platano"},
                                             {"exprimidora", "naranjas", "Exprimidor"},
                                             {"colador", "Exprimidor", "Jugo"}}) {
        ASSERT_TRUE(AwaitStep(word));
        // The knife is not on the stall, so its target is what must be centred. The std::string
        // makes this a comparison of text; two char pointers would compare addresses.
        Centre(drag == std::string("Cuchillo") ? target : drag);
        pupil.Drag(Kitchen(drag), Kitchen(target));
    }
    ASSERT_TRUE(AwaitStep("azúcar"));
    // The eight drops make five steps, and each step gives two points however many drops it takes.
    ASSERT_EQ(Score(), 10);

    // The spoon let go over nothing, and at once taken to the sugar.
    pupil.Drag(Kitchen("Cuchara"), Vec2{0, -300}, 0.2);
    pupil.Drag(Kitchen("Cuchara"), Kitchen("Azucar"), 0.3);
    pupil.Wait(1);
    // Had the stray spoon's return reopened the play, it would show here, while the drop on the
    // sugar is still being played.
    EXPECT_FALSE(PlayOpen());
    ASSERT_TRUE(AwaitStep("jarro"));
    EXPECT_EQ(Score(), 12);
}

TEST_F(FruitSaladTest, TheExitDialogHoldsTheKitchenStill) {
    ASSERT_TRUE(AwaitStep("moras"));
    pupil.Tap(pupil.At("MapButton"));
    ASSERT_EQ(pupil.State(), IBaseGameLogic::PAUSE);
    const Vec3 home = Kitchen("Cuchillo")->Position();
    pupil.Heard();
    // The knife, at the top left, dragged under the dialog onto the sink.
    driver->Drag({160, 185}, {420, 250}, 0.6);
    pupil.Wait(1);
    EXPECT_EQ(Kitchen("Cuchillo")->Position(), home);
    EXPECT_EQ(CountHeard(pupil.Heard(), "sfx"), 0);

    pupil.Tap(pupil.At("CancelBttn"));
    pupil.Wait(1);
    EXPECT_EQ(pupil.State(), IBaseGameLogic::GAME);
    EXPECT_TRUE(PlayOpen());
}

}  // namespace
}  // namespace quimbor
