#pragma once

#include "engine/render/line_renderer.h"

namespace quimbor {

// The line that a pen or a dragged figure leaves behind it. It draws with its node's LineRenderer.
class Trail : public Component {
public:
    // Draws on to where the pen is now, unless the line already has that very point.
    void Follow(Ref<Node> pen);
    void Clear() { Points().clear(); }

private:
    std::vector<Vec3>& Points() const { return node->Get<LineRenderer>()->points; }
};

// Where the children of a path lie in the world, from its start to its end.
std::vector<Vec2> MarksOf(Ref<Node> path);

}  // namespace quimbor
