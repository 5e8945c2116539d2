/*
 * Turns a ring of six elements by finger, by push and by index, and checks where it comes to rest
 * and what it reports. MakeRing() must come first in a test, since it builds the ring and hooks
 * its callbacks to the snaps and taps lists. After the input, time is passed and ExpectSettled()
 * checks the resting state.
 */
#include "widgets/scroll_list.h"

#include "widgets/widget_fixture.h"

namespace quimbor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RingTest : public WidgetTest {
protected:
    void MakeRing(const std::string& arrangeType) {
        ring = Build(R"(
    IScrollList: {size: [500, 300], arrangeType: )" +
                     arrangeType + R"(}
    children:
      E${n}: {for: {n: 0..5}, Sprite: {size: 100}, BoxCollider: {}})")
                   ->Get<IScrollList>();
        ring->OnSnapCallback = [this](Ref<Node> center) { snaps.push_back(center->name); };
        ring->OnTapCallback = [this](Ref<Node> tapped) { taps.push_back(tapped ? tapped->name : "none"); };
    }

    // At rest the centre element stands at the origin in full size, and its negative z puts it in
    // front of the ring's middle.
    void ExpectSettled() {
        EXPECT_FALSE(ring->motion);
        EXPECT_THAT(ring->centerElement()->Position(), IsAt(0, 0));
        EXPECT_LT(ring->centerElement()->Position().z, 0);
        EXPECT_THAT(ring->centerElement()->localScale, IsAt(1, 1));
    }

    Ref<IScrollList> ring;
    std::vector<std::string> snaps, taps;
};

TEST_F(RingTest, FollowsTheFingerAndSettlesOnTheNearestElement) {
    MakeRing("Up");
    // Six elements stand 60 degrees apart, and 200 * sin(60) = 173.2.
    EXPECT_THAT(PlaceOf("E1"), IsAt(173.2f, 0));
    EXPECT_NEAR(Scene::Get("E1")->localScale.x, 2.0f / 3, 1e-4);

    // Too short to bring a neighbour to the centre, so the ring returns to E0 and reports nothing.
    Drag({0, 0}, {20, 0});
    EXPECT_THAT(snaps, IsEmpty());
    ExpectSettled();

    Press({0, 0});
    MoveTo({45, 0}, 5);
    Step();
    // Past x = 100, which is 200 * sin(30), E0 is over half a gap away and E5 is nearer. The
    // report comes while the finger is still down, and letting go must not repeat it.
    EXPECT_GT(PlaceOf("E0").x, 100);
    EXPECT_THAT(snaps, ElementsAre("E5"));
    Release();
    ExpectSettled();
    EXPECT_THAT(snaps, ElementsAre("E5"));
    EXPECT_THAT(taps, IsEmpty());
}

TEST_F(RingTest, CoastsAfterAFlickAndReportsEveryElementThatPasses) {
    MakeRing("Right");
    Press({0, 0});
    MoveTo({0, 20}, 2);
    EXPECT_GT(PlaceOf("E0").y, 0);
    // Lifted without a rest, unlike Drag(), so the ring keeps its speed.
    Release();
    EXPECT_TRUE(ring->motion);
    Pass(3);
    ExpectSettled();
    // Eight reports at 60 degrees apiece make a turn and a third.
    EXPECT_THAT(snaps, ElementsAre("E1", "E2", "E3", "E4", "E5", "E0", "E1", "E2"));
}

TEST_F(RingTest, ATapMayCarryNoObjectAndAPressOutsideIsIgnored) {
    MakeRing("Up");
    Press({5, 5});
    Pass(2);
    Release();
    // The ring's area reaches 150 up and E0 only 50, so this tap is inside but on no element. The
    // two gestures after it begin at 200, outside, and must add nothing, even though the drag ends
    // inside.
    Tap({0, 120});
    Tap({0, 200});
    Drag({0, 200}, {100, 100});
    EXPECT_THAT(taps, ElementsAre("E0", "none"));
    EXPECT_THAT(snaps, IsEmpty());
}

TEST_F(RingTest, APushWaitsUntilTheRingIsEnabled) {
    MakeRing("Right");
    ring->enable = false;
    // The push is kept while the ring is off, and the first step after enabling turns it by 98
    // degrees.
    ring->AddSpeed({0, 950});
    Pass(1);
    ExpectSettled();

    ring->enable = true;
    Step();
    EXPECT_THAT(PlaceOf("E0"), IsAt(0, 150 * std::sin(glm::radians(98.0f))));
    Pass(5);
    ExpectSettled();
}

TEST_F(RingTest, IsSteppedByItsOwnerEvenInMidSpin) {
    MakeRing("Up");
    ring->AddSpeed({5, 0});
    Step(2);
    ring->SnapToElement(8);
    ring->NextElement();
    ring->PreviousElement();
    ring->SnapToElement(-3);
    Pass(1);
    // Index 8 lies past E5 and -3 before E0. No report names E2 or E3, where counting round by six
    // would lead, and the ring ends on E0.
    EXPECT_THAT(snaps, ElementsAre("E5", "E0", "E5", "E0"));
    ExpectSettled();
}

TEST_F(RingTest, SettlesAfterAPressThatWasCutOff) {
    MakeRing("Up");
    Press({0, 0});
    MoveTo({20, 0});
    Step();
    // The finger lifts while the ring is off, so on its return the ring must notice that the press
    // is over and not stay 20 units aside.
    ring->enable = false;
    Release();
    ring->enable = true;
    Step();
    ExpectSettled();
}

}  // namespace
}  // namespace quimbor
