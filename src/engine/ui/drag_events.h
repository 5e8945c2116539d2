#pragma once

#include "engine/scene/component.h"

namespace quimbor {

// Reports the drags that start on its node's UiRect, or else on its renderer. It needs no collider, and a press that
// never moves is no drag.
class DragEvents : public Component {
public:
    // Each is given the pointer's place in the world. `onDrag` comes at every step in which that has changed.
    std::function<void(Vec2)> onBeginDrag, onDrag, onEndDrag;

private:
    void OnDisable() override;
    void Update() override;
    bool Covers(Vec2 point) const;

    // Where the pointer last was, during a press that began here.
    std::optional<Vec2> _last;
    bool _dragging = false;
};

}  // namespace quimbor
