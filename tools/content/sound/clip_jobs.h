#pragma once

#include "content/build/planner.h"

namespace quimbor::content {

// The MP3, transcript and subtitle of an entry of `clips` or `words`.
std::vector<Job> PlanClip(const Entry& entry, const Context& context);
// Those of an MP3 or WAV file that no entry stands for.
std::vector<Job> PlanSoundFile(const Entry& entry, const Context& context);

}  // namespace quimbor::content
