/*
 * Checks that anchored rectangles follow the camera's view, and that drag events begin inside
 * their rectangle. The first test reads world positions before and after the view changes, and the
 * second writes the callbacks into one string, so that their order counts too.
 */
#include "engine/ui/ui_rect.h"

#include "engine/ui/drag_events.h"
#include "widgets/widget_fixture.h"

namespace quimbor {
namespace {

using UiRectTest = WidgetTest;

TEST_F(UiRectTest, KeepsToItsAnchorsWhenTheViewMovesAndChangesShape) {
    const Ref<Node> bar = Build(R"(
    UiRect: {anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], size: [-40, 100]}
    children:
      Corner: {UiRect: {anchorMin: [1, 0], anchorMax: [1, 0], offset: [-30, 10]}})");
    // In a view of 1280 by 720 the bar's right edge is 640 - 20 = 620 and its bottom 360 - 100 =
    // 260. The offset then gives 590 and 270.
    EXPECT_THAT(PlaceOf("Corner"), IsAt(590, 270));

    Screen::Resize(1440, 720);
    Camera::Main()->node->SetXY({1000, 50});
    Step();
    EXPECT_THAT(bar->Get<UiRect>()->LocalRect().Size(), IsAt(1400, 100));
    // Now 1000 + 720 - 20 - 30 = 1670 and 50 + 360 - 100 + 10 = 320.
    EXPECT_THAT(PlaceOf("Corner"), IsAt(1670, 320));
}

TEST_F(UiRectTest, ADragStartsInsideAndIsFollowedOutButATapIsNone) {
    const Ref<DragEvents> events = Build("{UiRect: {size: [100, 100]}, DragEvents: {}}")->Get<DragEvents>();
    std::string heard;
    events->onBeginDrag = [&](Vec2) { heard += "begin "; };
    events->onDrag = [&](Vec2) { heard += "drag "; };
    events->onEndDrag = [&](Vec2 at) { heard += fmt::format("end at {:.0f}", at.x); };
    Tap({0, 0});
    // The box reaches 50 from the middle, so this drag starts outside and is not heard, although
    // it ends inside.
    Drag({200, 0}, {0, 0});
    Press({40, 0});
    MoveTo({300, 0}, 2);
    Step();
    Release();
    // Two moves give two drags. The step without a move adds none.
    EXPECT_EQ(heard, "begin drag drag end at 300");
}

}  // namespace
}  // namespace quimbor
