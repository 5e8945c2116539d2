#pragma once

#include <optional>

#include "content/sound/clip.h"
#include "content/source/value.h"

namespace quimbor::content {

// Applies the fields from, pitch, repeat, every, length and volume, in that order.
Clip Treated(const Clip& clip, const Value& fields);

// Pads the clip to the field `min`. Rendering it throws if it lasts longer than `max`.
Clip Fitted(const Clip& clip, const Value& fields);

struct Cue {
    Clip clip;
    std::optional<double> at;  // without it, when all before it has ended
};

Clip Combined(const std::vector<Cue>& cues);

}  // namespace quimbor::content
