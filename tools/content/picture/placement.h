#pragma once

#include "content/picture/effects.h"
#include "content/source/value.h"

namespace quimbor::content {

// [width, height], or one number for both.
Size SizeOf(const Value& value);

// Applies what an expanded layer says about its source, in this order: crop, round, jigsaw, scale, flip, rotate,
// filter, opacity.
Drawing Adjusted(Drawing drawing, const Value& layer);

}  // namespace quimbor::content
