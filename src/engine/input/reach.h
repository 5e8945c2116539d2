#pragma once

#include <optional>
#include <span>

#include "engine/geometry.h"

namespace quimbor {

// However small a target is, a finger that lands this far from its middle means it, if nothing else lies nearer.
inline constexpr float kLeastReach = 40;

// Of the targets that a finger may press, the one that it means by a press at `point`: the nearest, if the press falls
// on it, within half the gap to its own nearest neighbour, or within `least` of its middle (the line along a long
// target's length). None for a press that reaches nothing.
std::optional<std::size_t> TargetWithinReach(Vec2 point, std::span<const Rect> targets, float least = kLeastReach);

}  // namespace quimbor
