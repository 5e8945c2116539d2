#pragma once

#include <optional>

#include "engine/render/bitmap.h"

namespace quimbor {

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

// Where what the window shows differs from the same frame drawn whole.
struct FrameDifference {
    // Round every pixel that differs, from the top left.
    PixelArea area;
    Bitmap shown, whole;
};

// Shows the frame as ShowFrame does, on a window that keeps its drawing (the unseen one is made to), and then draws it
// whole apart and compares the two, pixel for pixel, allowing each colour to differ by `tolerance` of 255. For a check
// of the drawing of changed parts alone, which is slow: each frame is drawn twice and read back.
std::optional<FrameDifference> ShowFrameChecked(int tolerance = 0);
// Has ShowFrameChecked show the frames in a real window, of the screen's size, rather than the unseen one.
void CheckInWindow();

}  // namespace quimbor
