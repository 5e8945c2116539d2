#pragma once

#include "engine/scene/component.h"

namespace quimbor {

// Lays the children of `content` out in rows, inside the Mask of its own node, and scrolls them up and down by dragging
// or with the wheel. It owns the switch of their buttons: a drag presses none, and neither does a tap outside the mask.
class ScrollGrid : public Component {
public:
    Ref<Node> content;
    int columns = 1;
    // From one child's centre to the next.
    Vec2 cell{100};
    // Optional: it slides along the mask's height, and is hidden when everything fits.
    Ref<Node> thumb;

    void Declare(Schema& schema) override;

    // Destroys the children and returns to the top.
    void Clear();

private:
    void OnDisable() override;
    void LateUpdate() override;
    void FollowPointer(const Rect& view);
    void Arrange(const Rect& view);

    float _scrolled = 0;
    // Where the content was grabbed, and how far it was scrolled then.
    std::optional<float> _grabY;
    float _scrolledAtGrab = 0;
    bool _dragging = false;
};

}  // namespace quimbor
