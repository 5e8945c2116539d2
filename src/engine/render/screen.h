#pragma once

#include "engine/geometry.h"

namespace quimbor {

class Bitmap;

// What the game is shown on: the window, or an imagined one when there is none. Screen points are in its pixels, y up
// from the bottom left.
class Screen {
public:
    static constexpr Vec2 kDesignSize{1280, 720};

    static int Width();
    static int Height();
    static Vec2 Size() { return {Width(), Height()}; }
    static float Aspect() { return Size().x / Size().y; }
    // For the window and the driver. Until then it has the design size.
    static void Resize(int width, int height);

    // Between a screen point and the same place counted from the top left, as windows and screenshots do.
    static Vec2 FlipY(Vec2 point) { return {point.x, Height() - point.y}; }

    // Draws the scene as it stands. It needs no window.
    static Bitmap Capture();
};

}  // namespace quimbor
