#pragma once

#include "engine/collision/collider.h"

namespace quimbor {

// A large map picture with a BoxCollider2D. A second after it starts, the camera eases until it sees the map's whole
// height; when the map is moved, it is pushed back so as to cover the view.
class DragableWorld : public Component {
public:
    void Declare(Schema& schema) override;

    void moveToWorldPoint(Vec3 worldPoint);
    void CheckBounds();

    void TouchDragSupport();
    void StartDrag();
    void Dragging() { CheckBounds(); }
    void StopDrag();
    // Measures the view again.
    void CheckZoom();

private:
    void Start() override;
    void Update() override;
    Routine<> SubStart();
    Vec2 MapSize() const { return node->Get<BoxCollider2D>()->WorldBounds().Flat().Size(); }

    bool _canUpdate = false;
    Vec2 _viewSize{0};
};

}  // namespace quimbor
