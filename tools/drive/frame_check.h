#pragma once

#include "drive/driver.h"

namespace quimbor {

// Where the same picture is sampled at another place, as in a part drawn again, a colour may differ by so much.
constexpr int kSamplingTolerance = 2;

// From now on each step is shown as a window shows it, drawing only what changed, and then checked against the same
// frame drawn whole: each difference is logged as an error, with a picture of both in `folder`. Either in the unseen
// window, made to keep its drawing as a window on software OpenGL does, or in a real one. A window that is kept busy
// shows a frame only after a few steps, as `stepsAFrame` has it.
void CheckEachFrame(Driver& driver, const std::filesystem::path& folder, bool inWindow = false, int stepsAFrame = 1);

}  // namespace quimbor
