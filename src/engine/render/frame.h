#pragma once

namespace quimbor {

// Hands the scene as it stands to the graphics card, and then has the window show it. For a picture of the screen, use
// Screen::Capture.
void SubmitFrame();
void PresentFrame();

inline void ShowFrame() {
    SubmitFrame();
    PresentFrame();
}

}  // namespace quimbor
