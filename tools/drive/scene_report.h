#pragma once

#include <nlohmann/json.hpp>

#include "engine/scene/node.h"

namespace quimbor {

// To the thousandth, so that replies stay readable.
double Rounded(double value);

// What the node covers, in screen points: its renderer, or else its collider. None when it has neither.
std::optional<Rect> ScreenRectOf(const Node& node);
// Whether it is active and has a renderer that is switched on.
bool IsVisible(const Node& node);
// Whether it is active and takes presses: by its button if it has one, or else by a collider.
bool IsTouchable(const Node& node);

// One entry of the `tree` command's reply.
nlohmann::ordered_json Describe(const Node& node);

}  // namespace quimbor
