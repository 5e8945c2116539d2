/*
 * Queues pointer, touch and key input, runs engine steps and checks which button or collider a
 * press reaches, and what rays, overlaps and triggers find. The fixture makes a main camera and a
 * listener, and tests place 100-unit squares under the listener with the component they need.
 * World points become screen points through that camera, and queued input has no effect until a
 * step is run. The last test needs no engine and checks the reach rule on bare rectangles.
 */
#include "engine/collision/physics.h"
#include "engine/engine_fixture.h"
#include "engine/input/button.h"
#include "engine/input/input.h"
#include "engine/input/reach.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace quimbor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A hundred units square.
struct Square : Renderer {
    Rect LocalRect() override { return Rect::Around(Vec2(0), Vec2(100)); }
    void Draw(Painter&) override {}
};

struct Listener : Component {
    void Declare(Schema& schema) override { schema.Message("Pressed", &Listener::Pressed); }
    void Pressed(Ref<Node> origin) { pressed.push_back(origin->name); }

    std::vector<std::string> pressed;
};

class PickingTest : public EngineTest {
protected:
    PickingTest() {
        const Ref<Node> camera = Scene::Create("Camera");
        camera->tag = "MainCamera";
        camera->Add<Camera>();
    }

    template <class T>
    Ref<T> Place(std::string name, Vec3 position) {
        // Made under the listener's node, which is how a button's message comes to be gathered in
        // Listener::pressed.
        const Ref<Node> node = Scene::Create(std::move(name), listener->node);
        node->localPosition = position;
        node->Add<Square>();
        return node->Add<T>();
    }

    Ref<Button> PlaceButton(std::string name, Vec3 position) {
        const Ref<Button> button = Place<Button>(std::move(name), position);
        button->message = "Pressed";
        return button;
    }

    static Vec2 At(float x, float y) { return Camera::Main()->WorldToScreen({x, y, 0}); }

    static void QueueTap(float x, float y) {
        InputQueue::Press(At(x, y));
        InputQueue::Release();
    }

    // What game code sees of the pointer in each of the next steps: Down, Held, Up or nothing.
    std::string Watch(int steps) {
        std::string seen;
        for (int i = 0; i < steps; ++i) {
            Step();
            seen += Input::Down() ? 'D' : Input::Held() ? 'H' : Input::Up() ? 'U' : '.';
        }
        return seen;
    }

    Ref<Listener> listener = Scene::Create("Activity")->Add<Listener>();
};

TEST_F(PickingTest, QuickInputIsSpreadOverStepsAndNeverLost) {
    QueueTap(0, 0);
    InputQueue::Press({1, 1});
    InputQueue::Move({5, 5});
    InputQueue::Move({9, 9});
    InputQueue::Release();
    // The tap's press and release take a step each, and the next press follows in the third, still
    // at (1, 1).
    EXPECT_EQ(Watch(3), "DUD");
    EXPECT_EQ(Input::Position(), Vec2(1));
    // Both moves go into the one H, and the last of them is where the pointer ends.
    EXPECT_EQ(Watch(3), "HU.");
    EXPECT_EQ(Input::Position(), Vec2(9));

    InputQueue::Type("ñ");
    InputQueue::PressKey(Key::Backspace);
    InputQueue::Type("n");
    std::string typed;
    for (int i = 0; i < 4; ++i) {
        Step();
        // Text arriving in the same step as Backspace would be missing here, so the expected
        // result also shows that the three were kept in separate steps.
        typed += Input::KeyDown(Key::Backspace) ? "<" : Input::TypedText();
    }
    EXPECT_EQ(typed, "ñ<n");
}

TEST_F(PickingTest, ASecondFingerIsNeverThePointer) {
    for (const bool multiTouch : {true, false}) {
        Input::SetMultiTouch(multiTouch);
        InputQueue::Press({1, 1}, 7);
        InputQueue::Press({2, 2}, 8);
        EXPECT_EQ(Watch(1), "D");
        EXPECT_EQ(Input::Touches().size(), multiTouch ? 2u : 1u);
        InputQueue::Release(7);
        InputQueue::Move({3, 3}, 8);
        InputQueue::Release(8);
        // The U is finger 7's; finger 8, pressed second, does not become the pointer even when it
        // is the one left.
        EXPECT_EQ(Watch(3), "U..");
        EXPECT_EQ(Input::Position(), Vec2(1));
    }
}

TEST_F(PickingTest, TheNearestEnabledButtonGetsAPressThatBeginsAndEndsOnIt) {
    const Ref<Button> front = PlaceButton("Front", {0, 0, -1});
    PlaceButton("Back", {0, 0, 0});
    Place<BoxCollider>("Veil", {0, 0, -9});
    QueueTap(0, 0);
    // One step takes the press but not its release, so the button is drawn smaller while its own
    // scale stays 1.
    Step();
    EXPECT_LT(front->node->drawnScale, 1);
    EXPECT_EQ(front->node->localScale, Vec3(1));

    // A release with no press before it, then a press dragged off the button and one dragged on to
    // it: none of them counts as a click.
    InputQueue::Release();
    for (const auto& [from, to] : {std::pair(0, 200), std::pair(200, 0)}) {
        InputQueue::Press(At(from, 0));
        InputQueue::Move(At(to, 0));
        InputQueue::Release();
    }
    Step(10);
    EXPECT_EQ(front->node->drawnScale, 1);
    front->SetEnabled(false);
    QueueTap(0, 0);
    Step(2);
    EXPECT_THAT(listener->pressed, ElementsAre("Front", "Back"));
}

TEST_F(PickingTest, AModalKeepsEveryPressToItselfAndReleasesAnEarlierOneAfterwards) {
    PlaceButton("Card", {0, 0, -5});
    const Ref<Button> cancel = PlaceButton("Cancel", {200, 0, 0});
    cancel->onClick = [] { Input::SetModal(nullptr); };
    InputQueue::Press(At(0, 0));
    EXPECT_EQ(Watch(2), "DH");

    Input::SetModal(cancel->node);
    InputQueue::Release();
    QueueTap(0, 0);
    QueueTap(200, 0);
    QueueTap(-200, 0);
    // Five steps show nothing: the old press's release, the tap on Card and the tap on Cancel.
    // Cancel's click ends the modal in the fifth, so the sixth delivers the release held back,
    // before the tap at -200 begins.
    EXPECT_EQ(Watch(6), ".....U");
    EXPECT_EQ(Input::Position(), At(0, 0));
    EXPECT_EQ(Watch(3), "DU.");
    EXPECT_THAT(listener->pressed, ElementsAre("Cancel"));
}

TEST_F(PickingTest, AColliderFollowsThePressThatBeganOnIt) {
    const Ref<Collider> piece = Place<CircleCollider2D>("Piece", {0, 0, 0});
    std::string events;
    piece->onPress = [&] { events += "press "; };
    piece->onDrag = [&] { events += "drag "; };
    piece->onRelease = [&] { events += "release"; };
    // About 64 from the middle: within the square but outside the circle of radius 50, so no event
    // comes.
    QueueTap(45, 45);
    InputQueue::Press(At(10, 10));
    InputQueue::Move(At(300, 0));
    InputQueue::Release();
    Step(8);
    EXPECT_EQ(events, "press drag release");
}

TEST_F(PickingTest, ARayHitsWhatIsSeenHoweverItIsTurnedOrScaled) {
    const Ref<Node> card = Place<BoxCollider>("Card", {0, 0, 0})->node;
    const struct {
        Vec3 degrees, scale;
        float x;
        bool hit;
    } cases[] = {
        {{0, 0, 0}, {1, 1, 0}, 49, true},   {{0, 0, 0}, {1, 1, 1}, 51, false}, {{0, 180, 0}, {-2, 1, 1}, 99, true},
        {{0, 60, 0}, {1, 1, 1}, 26, false}, {{0, 0, 45}, {1, 1, 1}, 69, true}, {{0, 0, 0}, {0, 0, 1}, 0, false},
    };
    // Turned 60 degrees about y, the card reaches 50 * cos 60 = 25 to each side, so 26 misses;
    // turned 45 about z, its corner reaches about 70.7, so 69 hits. A card without depth can be
    // hit, one without width and height cannot.
    for (const auto& [degrees, scale, x, hit] : cases) {
        card->localRotation = FromEuler(degrees);
        card->localScale = scale;
        EXPECT_EQ(Physics::Pick(At(x, 0)) == card, hit) << x;
    }
    card->localScale = Vec3(1);
    EXPECT_FALSE(Physics2D::Pick(At(0, 0)));
    card->localPosition.z = Camera::Main()->farPlane + 1;
    EXPECT_FALSE(Physics::Pick(At(0, 0)));
}

TEST_F(PickingTest, OverlapsComeLargestFirstAndOnlySolidBoxesMindDepth) {
    const auto card = Place<BoxCollider>("Card", {0, 0, -50});
    const auto most = Place<BoxCollider>("Most", {-20, 0, 0});
    const auto corner = Place<BoxCollider>("Corner", {80, 80, 0});
    // Card overlaps Most by 80 by 100 and Corner by 20 by 20, hence the order. The boxes are flat,
    // so the 50 between them in depth is ignored.
    EXPECT_THAT(card->Touching(), ElementsAre(most, corner));
    corner->node->localPosition = {90, 90, 0};
    // Its bounding box still overlaps the card, but the turned square does not: the card's corner
    // is 40 + 40 away along the axes, more than the 70.7 that half a diagonal covers.
    corner->node->localRotation = FromEuler({0, 0, 45});
    card->size = most->size = Vec3(100, 100, 10);
    EXPECT_THAT(card->Touching(), IsEmpty());
    EXPECT_THAT(Physics::OverlapSphere({0, 0, -50}, 46), ElementsAre(card, most));
}

TEST_F(PickingTest, PolygonsMayBeConcaveAndCorridorsAreOpenWherePathsCross) {
    const auto arrow = Place<PolygonCollider2D>("Arrow", {0, 0, 0});
    arrow->points = {{0, 0}, {100, 50}, {0, 100}, {50, 50}};
    EXPECT_TRUE(arrow->Contains({70, 50}));
    EXPECT_FALSE(arrow->Contains({20, 50}));
    EXPECT_THAT(Physics2D::OverlapRect({{-9, -9}, {200, 200}}), ElementsAre(arrow));

    const auto walls = Place<WallCollider2D>("Walls", {0, 0, 0});
    walls->SetPaths({Curve::FromSvg("M -200 0 H 200 V 200"), Curve::FromSvg("M 0 -200 V 200")}, 80);
    for (const Vec2 open : {Vec2(0, 50), Vec2(-100, 36), Vec2(200, 0), Vec2(-230, 0)}) {
        EXPECT_FALSE(walls->Contains(open)) << open.x;
    }
    for (int x = -200; x < -50; ++x) ASSERT_TRUE(walls->Contains({x, 50})) << x;
    // (235, -35) is about 49.5 from the bend, more than half the width of 80, so a corridor's bend
    // is round outside.
    for (const Vec2 wall : {Vec2(-250, 0), Vec2(150, 50), Vec2(235, -35)}) EXPECT_TRUE(walls->Contains(wall)) << wall.x;
}

TEST_F(PickingTest, TriggersReportEachContactOnce) {
    const Ref<Collider> zone = Place<BoxCollider2D>("Zone", {0, 0, 0});
    const Ref<Collider> ball = Place<CircleCollider2D>("Ball", {300, 0, 0});
    Place<BoxCollider>("OtherWorld", {0, 0, 0});
    std::string events;
    zone->onTriggerEnter = [&](Ref<Collider> other) { events += "+" + other->node->name; };
    zone->onTriggerExit = [&](Ref<Collider> other) { events += "-" + other->node->name; };
    for (const float x : {300, 99, 0, 101, 0}) {
        ball->node->localPosition.x = x;
        // The second step at each place shows that a lasting contact is not reported again. Two
        // halves of 50 meet at 100, so 99 touches and 101 does not.
        Step(2);
    }
    ball->SetEnabled(false);
    Step();
    EXPECT_EQ(events, "+Ball-Ball+Ball-Ball");
}

// A press is for the nearest target, as far as halfway to that one's nearest neighbour, and never less than 40 from
// its middle where nothing else lies nearer.
TEST(Reach, APressIsForTheNearestTargetWithinItsShareOfTheSpace) {
    const Rect letters[] = {Rect::Around({0, 0}, {20, 50}), Rect::Around({22, 0}, {20, 50}),
                            Rect::Around({300, 0}, {20, 50})};
    const Rect word = Rect::Around({0, -200}, {200, 47});
    const std::vector<Rect> targets = {letters[0], letters[1], letters[2], word};
    // The word's nearest neighbour is 151.5 away, which gives it a share of 75.75: (90, -260) is
    // 36.5 from its edge and taken, (0, -300) is 76.5 away and not. The first two letters are 2
    // apart, so for them the 40 from the middle decides: -38 is taken, -45 is not.
    const std::pair<Vec2, std::optional<std::size_t>> cases[] = {
        {{0, 0}, 0},
        {{12, 0}, 1},
        {{-38, 0}, 0},
        {{0, 39}, 0},
        {{0, 62}, std::nullopt},
        {{140, 0}, std::nullopt},
        {{170, 0}, 2},
        {{-60, -200}, 3},
        {{90, -260}, 3},
        {{0, -300}, std::nullopt},
        {{-45, 0}, std::nullopt},
    };
    for (const auto& [press, expected] : cases) {
        EXPECT_EQ(TargetWithinReach(press, targets), expected) << press.x << ", " << press.y;
    }
    const Rect alone[] = {letters[2]};
    EXPECT_EQ(TargetWithinReach({340, 0}, alone), 0u);
    EXPECT_EQ(TargetWithinReach({350, 0}, alone), std::nullopt);
    EXPECT_EQ(TargetWithinReach({0, 0}, std::span<const Rect>()), std::nullopt);
}

}  // namespace
}  // namespace quimbor
