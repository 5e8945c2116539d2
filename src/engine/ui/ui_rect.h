#pragma once

#include "engine/scene/component.h"

namespace quimbor {

// A rectangle that keeps its node in place inside the UiRect of its parent, or else inside the view, whatever the shape
// of the screen. Anchors and the pivot run from (0, 0) at the bottom left to (1, 1).
class UiRect : public Component {
public:
    // Points of the outer rectangle. Where they differ, this one stretches between them.
    Vec2 anchorMin{0.5f}, anchorMax{0.5f};
    // The point of this rectangle that lies on the node.
    Vec2 pivot{0.5f};
    // From the anchors to the pivot.
    Vec2 offset{0};
    // Added to the distance between the anchors.
    Vec2 size{0};

    Rect LocalRect() const;
    // It is placed at the end of every step; this does it now.
    void Place();

    void Declare(Schema& schema) override;

private:
    void OnEnable() override { Place(); }
    void LateUpdate() override { Place(); }
    // Both in the parent's space.
    Rect Outer() const;
    Rect Anchors() const;
};

}  // namespace quimbor
