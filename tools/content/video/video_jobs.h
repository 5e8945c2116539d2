#pragma once

#include "content/build/planner.h"
#include "content/picture/drawing.h"

namespace quimbor::content {

// The MP4 and the transcript of an entry of `videos`.
std::vector<Job> PlanVideo(const Entry& entry, const Context& context);
// An MP4 placed by hand.
std::vector<Job> PlanVideoFile(const Entry& entry, const Context& context);

// The last frame of each of its shots, for the contact sheet.
std::vector<Drawing> DrawShots(const Entry& entry, const Context& context);

}  // namespace quimbor::content
