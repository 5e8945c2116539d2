#pragma once

#include <array>
#include <vector>

#include "engine/geometry.h"

namespace quimbor {

// A box turned any way: the shape of a 3D collider.
struct Box {
    Vec3 center{0};
    Vec3 extents{0};
    glm::mat3 axes{1};

    Bounds UprightBounds() const;
    // How far along the ray it is entered; 0 from inside. `direction` has length 1.
    std::optional<float> Hit(Vec3 origin, Vec3 direction) const;
    bool Overlaps(const Box& other) const;
    float DistanceTo(Vec3 point) const;
};

// All that lies within `radius` of some edges, and within them if it is filled: the shape of a 2D collider.
struct Outline {
    struct Edge {
        Vec2 from{0}, to{0};

        float DistanceTo(Vec2 point) const;
        float DistanceTo(const Edge& other) const;
    };

    std::vector<Edge> edges;
    float radius = 0;
    bool filled = false;

    static Outline Circle(Vec2 center, float radius) { return {{{center, center}}, radius}; }
    static Outline Polygon(const std::vector<Vec2>& corners);
    static Outline Of(const Rect& rect);

    Rect UprightRect() const;
    bool Overlaps(const Outline& other) const;

private:
    bool Encloses(Vec2 point) const;
};

}  // namespace quimbor
