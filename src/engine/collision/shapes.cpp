/*
 * Tests whether shapes meet: boxes by comparing their shadows on lines, outlines by the distance
 * between their edges. Box methods turn world vectors into the box's own frame with `vector *
 * axes`, which relies on the columns of `axes` being perpendicular and of length 1. A circle is
 * one edge of no length with a radius, so every outline goes through the same Edge::DistanceTo.
 */
#include "engine/collision/shapes.h"

#include <algorithm>
#include <limits>

namespace quimbor {
namespace {

constexpr float kTolerance = 1e-3f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Half the length of the box's shadow on that line.
float Reach(const Box& box, Vec3 line) {
    return glm::dot(glm::abs(line * box.axes), box.extents);
}

// The line need not have length 1, as both sides grow with it. Crossing two parallel axes gives
// almost zero, a line that can prove nothing, so it is passed over.
bool Separates(Vec3 line, const Box& a, const Box& b) {
    if (glm::length(line) < kTolerance) return false;
    return std::abs(glm::dot(a.center - b.center, line)) > Reach(a, line) + Reach(b, line) + kTolerance;
}

}  // namespace

Bounds Box::UprightBounds() const {
    const Vec3 reach(Reach(*this, {1, 0, 0}), Reach(*this, {0, 1, 0}), Reach(*this, {0, 0, 1}));
    return {center - reach, center + reach};
}

// Each axis limits the ray to the stretch between two opposite faces, and the box is hit if all
// three stretches share a point. With start -5, heading 1 and extent 1, the stretch runs from 4 to
// 6. As `enter` begins at 0, a box behind the ray fails, because its `leave` is negative.
std::optional<float> Box::Hit(Vec3 origin, Vec3 direction) const {
    if (extents.x == 0 || extents.y == 0) return std::nullopt;
    const Vec3 start = (origin - center) * axes;
    const Vec3 heading = direction * axes;
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them, so only its start matters; dividing by
        // its heading would fail.
        if (std::abs(heading[axis]) < 1e-6f) {
            if (std::abs(start[axis]) > extents[axis]) return std::nullopt;
            continue;
        }
        const float middle = -start[axis] / heading[axis];
        const float half = extents[axis] / std::abs(heading[axis]);
        enter = std::max(enter, middle - half);
        leave = std::min(leave, middle + half);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

bool Box::Overlaps(const Box& other) const {
    // Two boxes are apart when their shadows on some line are. For a flat one, only lines across the view count.
    const bool flat = extents.z == 0 || other.extents.z == 0;
    for (int i = 0; i < 3; ++i) {
        for (const Vec3 axis : {axes[i], other.axes[i]}) {
            if (Separates(flat ? Vec3(-axis.y, axis.x, 0) : axis, *this, other)) return false;
        }
        for (int j = 0; j < 3 && !flat; ++j) {
            if (Separates(glm::cross(axes[i], other.axes[j]), *this, other)) return false;
        }
    }
    return true;
}

float Box::DistanceTo(Vec3 point) const {
    // Depth does not count for a flat box.
    if (extents.z == 0) point.z = center.z;
    const Vec3 local = (point - center) * axes;
    return glm::distance(local, glm::clamp(local, -extents, extents));
}

float Outline::Edge::DistanceTo(Vec2 point) const {
    const Vec2 along = to - from;
    // An edge of no length would give 0 / 0. Lerp holds the fraction between 0 and 1: from (0,
    // 0)-(10, 0) to the point (13, 4) it is 1.3, held to 1, and the distance is 5.
    const float fraction = from == to ? 0 : glm::dot(point - from, along) / glm::dot(along, along);
    return glm::distance(point, Lerp(from, to, fraction));
}

float Outline::Edge::DistanceTo(const Edge& other) const {
    const auto straddles = [](const Edge& line, const Edge& edge) {
        return Cross(line.to - line.from, edge.from - line.from) * Cross(line.to - line.from, edge.to - line.from) < 0;
    };
    // Edges that only touch give a product of 0 and fall through to the distances between ends and
    // edges, which find them.
    if (straddles(*this, other) && straddles(other, *this)) return 0;
    return std::min({DistanceTo(other.from), DistanceTo(other.to), other.DistanceTo(from), other.DistanceTo(to)});
}

Outline Outline::Polygon(const std::vector<Vec2>& corners) {
    Outline outline{.filled = true};
    for (size_t i = 0; i < corners.size(); ++i)
        outline.edges.push_back({corners[i], corners[(i + 1) % corners.size()]});
    return outline;
}

Outline Outline::Of(const Rect& rect) {
    return Polygon({rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}});
}

Rect Outline::UprightRect() const {
    if (edges.empty()) return {};
    Rect rect{edges.front().from, edges.front().from};
    for (const auto& [from, to] : edges) {
        rect = {glm::min(rect.min, glm::min(from, to)), glm::max(rect.max, glm::max(from, to))};
    }
    return {rect.min - radius, rect.max + radius};
}

bool Outline::Encloses(Vec2 point) const {
    const auto crossesToTheRight = [point](const Edge& edge) {
        // Counting just one end as above makes a ray through a shared corner cross once, and skips
        // level edges, which would divide by zero below.
        if ((edge.from.y > point.y) == (edge.to.y > point.y)) return false;
        return point.x < glm::mix(edge.from.x, edge.to.x, (point.y - edge.from.y) / (edge.to.y - edge.from.y));
    };
    return filled && std::ranges::count_if(edges, crossesToTheRight) % 2 == 1;
}

bool Outline::Overlaps(const Outline& other) const {
    if (!UprightRect().Overlaps(other.UprightRect())) return false;
    for (const Edge& edge : edges) {
        if (other.Encloses(edge.from)) return true;
        for (const Edge& otherEdge : other.edges) {
            if (edge.DistanceTo(otherEdge) <= radius + other.radius + kTolerance) return true;
        }
    }
    // The loop finds this outline inside the other; this finds the other inside this one, where no
    // edges come near each other.
    return std::ranges::any_of(other.edges, [this](const Edge& edge) { return Encloses(edge.from); });
}

}  // namespace quimbor
