/*
 * Eases the main camera until the map's whole height shows, and holds the map within the spare
 * room between its size and the view's. Moving and dragging both end in CheckBounds, which uses
 * the view size that CheckZoom last measured. The zoom in Update waits for SubStart, which works
 * out the shared zoom factor a second after the start.
 */
#include "shell/dragable_world.h"

#include "core/globals.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace quimbor {

QUIMBOR_COMPONENT(DragableWorld);

void DragableWorld::Declare(Schema& schema) {
    schema.Message("moveToWorldPoint", &DragableWorld::moveToWorldPoint);
    schema.Message("TouchDragSupport", &DragableWorld::TouchDragSupport);
    schema.Message("StartDrag", &DragableWorld::StartDrag);
    schema.Message("Dragging", &DragableWorld::Dragging);
    schema.Message("StopDrag", &DragableWorld::StopDrag);
    schema.Message("CheckZoom", &DragableWorld::CheckZoom);
}

void DragableWorld::Start() {
    Input::SetMultiTouch(true);
    CheckZoom();
    StartRoutine(SubStart());
}

Routine<> DragableWorld::SubStart() {
    co_await Seconds(1);
    // A map 1536 high on a screen height of 768 gives a factor of 2. The background's scale is
    // multiplied in place, so a second run would enlarge it again.
    Globals::maxZoomFactor = MapSize().y / Globals::screenHeight;
    Scene::Get("Background")->localScale *= Vec3(Vec2(Globals::maxZoomFactor), 1);
    _canUpdate = true;
}

void DragableWorld::Update() {
    if (!_canUpdate) return;
    float& size = Camera::Main()->size;
    // Each frame covers a share of the remaining way, 5% for a frame of 0.02 s, so the zoom slows
    // as it nears its goal.
    size = Lerp(size, Globals::maxZoomFactor * Globals::screenSize, 2.5f * Time::Delta());
}

void DragableWorld::moveToWorldPoint(Vec3 worldPoint) {
    node->SetPosition({Vec2(Camera::Main()->node->Position() - worldPoint), 0});
    CheckBounds();
}

void DragableWorld::CheckBounds() {
    const Vec2 camera = Camera::Main()->node->Position();
    // Half of what the map has beyond the view, on each axis: a map 2000 wide in a view of 1200
    // may sit up to 400 to either side of the camera. With the camera at 0, a position of 500 is
    // brought back to 400.
    const Vec2 slack = (MapSize() - _viewSize) / 2.0f;
    Vec2 position = node->Position();
    for (const int axis : {0, 1}) {
        if (std::abs(position[axis] - camera[axis]) <= slack[axis]) continue;
        position[axis] = camera[axis] + (position[axis] < 0 ? -slack[axis] : slack[axis]);
    }
    node->SetXY(position);
}

void DragableWorld::TouchDragSupport() {
    const std::vector<Touch> touches = Input::Touches();
    if (touches.size() == 2) CheckZoom();
    // Only a lone finger drags. Two fingers just measure the view again, and any other number does
    // nothing.
    if (touches.size() != 1) return;
    switch (touches.front().phase) {
        case Touch::Phase::Began: return StartDrag();
        case Touch::Phase::Held: return Dragging();
        case Touch::Phase::Ended: return StopDrag();
    }
}

void DragableWorld::StartDrag() {
    Input::SetCursorVisible(false);
}

void DragableWorld::StopDrag() {
    Input::SetCursorVisible(true);
}

void DragableWorld::CheckZoom() {
    _viewSize = Camera::Main()->View().Size();
}

// Lets a button bring a node's place on the map to the middle of the view.
class Navigator : public Component {
public:
    void Declare(Schema& schema) override {
        schema.Field("world", world);
        schema.Message("moveWorldToPoint", &Navigator::moveWorldToPoint);
    }

private:
    void moveWorldToPoint(Ref<Node> point) { world->moveToWorldPoint(point->Position()); }

    Ref<DragableWorld> world;
};
QUIMBOR_COMPONENT(Navigator);

}  // namespace quimbor
