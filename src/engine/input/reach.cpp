#include "engine/input/reach.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quimbor {
namespace {

float Distance(Vec2 point, const Rect& rect) {
    return glm::distance(point, glm::clamp(point, rect.min, rect.max));
}

float Gap(const Rect& a, const Rect& b) {
    const Vec2 apart = glm::max(glm::max(a.min - b.max, b.min - a.max), Vec2(0));
    return glm::length(apart);
}

// From the middle line of the rectangle: a point for a square, a segment along the longer side otherwise.
float DistanceFromMiddle(Vec2 point, const Rect& rect) {
    const Vec2 half = rect.Size() / 2.0f;
    const Vec2 inset = Vec2(std::min(half.x, half.y));
    return Distance(point, {rect.min + inset, rect.max - inset});
}

}  // namespace

std::optional<std::size_t> TargetWithinReach(Vec2 point, std::span<const Rect> targets, float least) {
    if (targets.empty()) return std::nullopt;
    const auto nearer = [&](const Rect& a, const Rect& b) {
        const float toA = Distance(point, a);
        const float toB = Distance(point, b);
        if (toA != toB) return toA < toB;
        return glm::distance(point, a.Center()) < glm::distance(point, b.Center());
    };
    const std::size_t nearest = std::ranges::min_element(targets, nearer) - targets.begin();
    const Rect& target = targets[nearest];
    float gap = std::numeric_limits<float>::infinity();
    for (std::size_t other = 0; other < targets.size(); ++other) {
        if (other != nearest) gap = std::min(gap, Gap(target, targets[other]));
    }
    // A lone target has no neighbour to share the space with.
    const bool reaches =
        (std::isfinite(gap) && Distance(point, target) <= gap / 2) || DistanceFromMiddle(point, target) <= least;
    return reaches ? std::optional(nearest) : std::nullopt;
}

}  // namespace quimbor
