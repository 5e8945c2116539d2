#pragma once

namespace quimbor {

// Draws the scene as it stands on the window, and shows it. Without a window, use Screen::Capture.
void ShowFrame();

}  // namespace quimbor
