#pragma once

#include <map>

#include "content/video/performance.h"

namespace quimbor::content {

// A box of pixels on the video's screen.
struct PixelBox {
    int left = kVideoWidth;
    int top = kVideoHeight;
    int right = 0;
    int bottom = 0;

    bool IsEmpty() const { return left >= right || top >= bottom; }
};

// Composes the frames of one video. Each drawing is rendered once, and only what has moved is painted again.
class Stage {
public:
    // Paints the next frame and returns the part of Picture() that changed. `dissolve` is how much still shows of the
    // last frame of the shot before.
    PixelBox Show(const Drawing& backdrop, const std::vector<Stance>& stances, double dissolve = 0);
    // Call between two shots.
    void Cut();
    const Surface& Picture() const { return _picture; }

private:
    const Surface& Rendered(const Drawing& drawing, double scale);
    void PaintFigure(cairo_t* canvas, const Stance& stance);

    Surface _picture = MakeSurface(kVideoWidth, kVideoHeight);
    Surface _shotBefore;
    std::vector<Stance> _shown;
    bool _paintAll = true;
    std::map<std::pair<std::string, double>, Surface> _rendered;
};

}  // namespace quimbor::content
