#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace quimbor {

// Something that is drawn. Renderers are drawn by sorting layer, then by order, then from far to near, then in tree
// order.
class Renderer : public Component {
public:
    // This renderer's own switch: children do not inherit it.
    bool visible = true;
    int layer = 0;
    int order = 0;

    void Declare(Schema& schema) override {
        schema.Field("visible", visible);
        schema.Field("layer", layer);
        schema.Field("order", order);
    }

    // Both can be read while it is hidden or inactive.
    virtual Rect LocalRect() = 0;
    Bounds WorldBounds() { return Bounds::Of(LocalRect()).Transformed(node->WorldMatrix()); }

    virtual void Draw(Painter& painter) = 0;
};

}  // namespace quimbor
