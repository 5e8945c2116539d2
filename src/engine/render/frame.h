#pragma once

namespace quimbor {

class Bitmap;

// Hands the scene as it stands to the graphics card, and then has the window show it. For a picture of the screen, use
// Screen::Capture.
//
// A frame that would ask the card for just what the last one did, with nothing on the card changed since, is not
// handed over again, and SubmitFrame says so: the window still shows it, and a still screen costs little.
bool SubmitFrame();
void PresentFrame();
// For when the window lost what it showed.
void RedrawFrame();
// What the window shows: the frame last handed to the card.
Bitmap ShownFrame();

inline void ShowFrame() {
    if (SubmitFrame()) PresentFrame();
}

}  // namespace quimbor
