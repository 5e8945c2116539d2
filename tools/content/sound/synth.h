#pragma once

#include "content/sound/clip.h"
#include "content/source/value.h"

namespace quimbor::content {

// An effect made of one tone or a list of them, each a wave that slides in pitch and dies away.
Clip ReadSynth(const Value& tones);

}  // namespace quimbor::content
