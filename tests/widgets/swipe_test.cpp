/*
 * Runs the market strips in a small kitchen scene: how a strip slides and settles, and when a
 * stroke pulls an item out of it. MakeStall() builds one kind of strip with seven items and waits
 * until it is ready, so it must come before any gesture. Slide() moves the strip below its items,
 * while Stroke() presses an item and moves off it. What was pulled out is then read from the drag
 * widget, and Kitchen counts the pulls.
 */
#include "core/globals.h"
#include "engine/render/sprite.h"
#include "widgets/swipes.h"
#include "widgets/widget_fixture.h"

namespace quimbor {
namespace {

using testing::ElementsAre;

// CancelInstruction is the message that counts as a pull. The other three are accepted without
// effect.
struct Kitchen : Component {
    void Declare(Schema& schema) override {
        schema.Message("CancelInstruction", &Kitchen::Cancel);
        schema.Message("AsignarCollider", &Kitchen::Ignore);
        schema.Message("PosicionarobjetosSwipe", &Kitchen::Ignore);
        schema.Message("OnStartDrag", &Kitchen::Ignore);
    }
    void Cancel() { ++pullOuts; }
    void Ignore(Ref<Node>) {}

    int pullOuts = 0;
};

class SwipeTest : public WidgetTest {
protected:
    // In world 3 a strip starts on its third item.
    void MakeStall(const std::string& kind, const std::string& stripName) {
        Globals::currentWorld = "03";
        // Doubled braces come out of fmt as single ones, so ${item} is left for the prefab's own
        // loop. The two bare pairs take the component and the strip's name.
        const Ref<Node> root = Build(fmt::format(R"(
    IDragDrop2dTK: {{center: true}}
    children:
      Stall:
        {}: {{}}
        children:
          InteractionRectangle: {{position: [0, -150], Sprite: {{size: [1280, 400], visible: false}}}}
          {}:
            children:
              ${{item}}:
                for: [Pera, Cuchara, Uva, Bandeja, Kiwi, Mora, Higo]
                tag: Draggable
                Sprite: {{image: Sprites/Kit/card}}
                BoxCollider: {{}}
                GameObjectTable: {{tipoFruta: star}})",
                                                 kind, stripName));
        kitchen = root->Add<Kitchen>();
        widget = root->Get<IDragDrop2dTK>();
        stall = root->Child("Stall")->Get<SwipeCarousel>();
        ASSERT_TRUE(PassUntil([&] { return stall->ready(); }));
    }

    // Slides the strip, with the finger clear of the items, and lets it come to rest.
    void Slide(float distance) {
        // The InteractionRectangle spans -350 to 50 in y and -640 to 640 in x, so y = -340 is just
        // inside, and so are both ends of a slide of 1200.
        Drag({-distance / 2, -340}, {distance / 2, -340});
        Pass(5);
    }

    void Stroke(std::string_view item, Vec2 way) {
        Press(PlaceOf(item));
        // The finger stays down, so that a test can look at the target in mid-drag. The place is
        // read again after the press, and the way is counted from there.
        MoveTo(PlaceOf(item) + way);
    }

    Ref<Kitchen> kitchen;
    Ref<IDragDrop2dTK> widget;
    Ref<SwipeCarousel> stall;
};

TEST_F(SwipeTest, CratesSnapToTheNearestButNeverToAnEnd) {
    MakeStall("SwipeCustomFruit2", "cestas");
    EXPECT_THAT(PlaceOf("Uva"), IsAt(0, -210));
    Slide(-200);
    EXPECT_THAT(PlaceOf("Bandeja"), IsAt(0, -210));
    Slide(-1200);
    // Mora is the sixth of seven, so the strip stops one short of Higo. The other way it stops at
    // Cuchara, one short of Pera.
    EXPECT_THAT(PlaceOf("Mora"), IsAt(0, -210));
    Slide(1200);
    Slide(1200);
    EXPECT_THAT(PlaceOf("Cuchara"), IsAt(0, -210));

    stall->locked = true;
    Slide(-400);
    EXPECT_THAT(PlaceOf("Cuchara"), IsAt(0, -210));
    // The lock holds off one slide and is gone when that slide is over.
    EXPECT_FALSE(stall->locked);
}

TEST_F(SwipeTest, ASlideEndsWithItsPressEvenWhileTheStripIsOff) {
    MakeStall("SwipeCustomFruit2", "cestas");
    Press({0, -340});
    stall->ActivarSwipe(false);
    Release();
    stall->ActivarSwipe(true);
    // This press is above the rectangle. If the first slide were still remembered, the move would
    // carry Uva along by 100.
    Press({400, 300});
    MoveTo({500, 300});
    EXPECT_THAT(PlaceOf("Uva"), IsAt(0, -210));
}

TEST_F(SwipeTest, FruitBouncesFurtherFromTheEnds) {
    MakeStall("Swipe", "frutas");
    Slide(600);
    // The strip comes to rest on the fourth item, and after the slide back on the fifth, where
    // crates would go as far as the second and the sixth.
    EXPECT_THAT(PlaceOf("Bandeja"), IsAt(0, -64));
    Slide(-900);
    EXPECT_THAT(PlaceOf("Kiwi"), IsAt(0, -64));
}

TEST_F(SwipeTest, ACrateGivesACopyOnlyWhileTheFlagIsSet) {
    MakeStall("Swipe2", "cestas");
    const Ref<Node> crate = Scene::Get("Uva");
    Stroke("Uva", {5, -3});
    // A short stroke downwards is not yet a pull. The move up to (100, 100) is.
    EXPECT_FALSE(widget->target());
    MoveTo({0, -200});
    MoveTo({100, 100}, 3);
    ASSERT_TRUE(widget->target());
    EXPECT_NE(widget->target(), crate);
    EXPECT_THAT(widget->target()->Position(), IsAt(100, 100));
    // The copy shows the fruit named by tipoFruta, not the crate's own card picture.
    EXPECT_EQ(widget->target()->Get<Sprite>()->Name(), "star");
    EXPECT_FALSE(stall->ready());
    Release();

    widget->enable = false;
    // With the flag off the same gesture takes the crate itself, and it still counts as a pull.
    Stroke("cestas/Uva", {0, 2});
    EXPECT_EQ(widget->target(), crate);
    EXPECT_EQ(kitchen->pullOuts, 2);
}

TEST_F(SwipeTest, FruitComesOutOnlyWithASteepStroke) {
    MakeStall("Swipe", "frutas");
    Stroke("Uva", {40, 20});
    EXPECT_EQ(widget->targetName(), "");
    // MoveTo() takes a place, not a way: from the press at (0, -64) this is 10 across and 64 up,
    // while the stroke before was twice as wide as it was high.
    MoveTo({10, 0});
    EXPECT_EQ(widget->targetName(), "Uva");
}

TEST_F(SwipeTest, TheCounterKeepsItsFixturesAndRetagsWhatWasPressed) {
    MakeStall("SwipeCustomFruit", "frutas");
    Stroke("Bandeja", {0, 50});
    Release();
    EXPECT_EQ(kitchen->pullOuts, 0);
    Tap(PlaceOf("Uva"));
    Stroke("Cuchara", {0, -6});
    EXPECT_EQ(widget->targetName(), "Cuchara");
    Release();
    // Both began as Draggable. Uva was merely tapped and becomes a DropZone, while Cuchara, which
    // was pulled out, ends as Draggable.
    EXPECT_THAT((std::array{Scene::Get("Uva")->tag, Scene::Get("Cuchara")->tag}), ElementsAre("DropZone", "Draggable"));
}

}  // namespace
}  // namespace quimbor
