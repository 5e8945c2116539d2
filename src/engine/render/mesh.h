#pragma once

#include <span>
#include <vector>

#include "engine/geometry.h"

namespace quimbor {

class Texture;

// `uv` runs from (0, 0) at the texture's top left to (1, 1) at its bottom right.
struct Vertex {
    Vec3 position{0};
    Vec2 uv{0};
    Color color;
};

// Triangles in a node's own space.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void AddQuad(const Rect& place, Color color, const Rect& uv = {{0, 0}, {1, 1}}) {
        const int first = static_cast<int>(vertices.size());
        vertices.push_back({{place.min.x, place.min.y, 0}, {uv.min.x, uv.max.y}, color});
        vertices.push_back({{place.min.x, place.max.y, 0}, {uv.min.x, uv.min.y}, color});
        vertices.push_back({{place.max.x, place.max.y, 0}, {uv.max.x, uv.min.y}, color});
        vertices.push_back({{place.max.x, place.min.y, 0}, {uv.max.x, uv.max.y}, color});
        for (int corner : {0, 1, 2, 2, 3, 0}) indices.push_back(first + corner);
    }
};

// What a renderer draws on. It places, clips and batches the triangles.
class Painter {
public:
    virtual ~Painter() = default;

    // With no texture the triangles are filled with their vertex colours.
    virtual void Draw(const Mesh& mesh, const Texture* texture) = 0;
    // How many pixels of the target one world unit covers, so that glyphs can be made sharp.
    virtual float PixelsPerUnit() const = 0;
};

}  // namespace quimbor
