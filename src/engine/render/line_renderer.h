#pragma once

#include "engine/render/renderer.h"

namespace quimbor {

// A line through `points`, with round ends and bends and smooth edges. One point alone is a dot.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points;
    float width = 10;
    Color color = colors::kInk;
    // Whether the points and the width are in the world's units rather than the node's.
    bool worldSpace = false;

    void Declare(Schema& schema) override;
    Rect LocalRect() override;
    void Draw(Painter& painter) override;

private:
    struct Stroke {
        std::vector<Vec3> points;
        float radius = 0;
        // The width of the rim over which the edge fades: one pixel.
        float rim = 0;
        Color color;

        bool operator==(const Stroke&) const = default;
    };

    Stroke LocalStroke() const;

    Stroke _drawn;
    Mesh _mesh;
};

// The rectangle around a band that reaches `radius` to either side of the points.
Rect RectAround(std::span<const Vec3> points, float radius);

}  // namespace quimbor
