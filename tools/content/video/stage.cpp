/*
 * Keeps one picture and repaints only the box in which it differs from the frame before. Show
 * compares the new stances with those last shown, clips to the box around the changes, and paints
 * backdrop, figures and any dissolving shot in that order. Cut must come between shots, because
 * stances are compared by index and that works only within one shot.
 */
#include "content/video/stage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quimbor::content {
namespace {

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// Widens `box` to hold the figure, on even pixels because colour is stored for two by two.
void Include(PixelBox& box, const Stance& stance) {
    constexpr double kMargin = 4;
    const Pose& pose = stance.pose;
    const double cosine = std::abs(std::cos(Radians(pose.angle)) * pose.scale);
    const double sine = std::abs(std::sin(Radians(pose.angle)) * pose.scale);
    const double margin = kMargin * std::max(std::abs(pose.scale), 1.0);
    // Half the upright box around the turned drawing: 100 by 50 at 90 degrees reaches 29 sideways
    // and 54 up, margin included.
    const double reachX = (stance.drawing->width * cosine + stance.drawing->height * sine) / 2 + margin;
    const double reachY = (stance.drawing->width * sine + stance.drawing->height * cosine) / 2 + margin;
    // Rounds down at the right and bottom as well, so 101.7 becomes 100. The margin makes up for
    // the loss.
    const auto even = [](double pixel, double most) { return static_cast<int>(std::clamp(pixel, 0.0, most)) / 2 * 2; };
    box.left = std::min(box.left, even(kVideoWidth / 2.0 + pose.x - reachX, kVideoWidth));
    box.right = std::max(box.right, even(kVideoWidth / 2.0 + pose.x + reachX, kVideoWidth));
    box.top = std::min(box.top, even(kVideoHeight / 2.0 - pose.y - reachY, kVideoHeight));
    box.bottom = std::max(box.bottom, even(kVideoHeight / 2.0 - pose.y + reachY, kVideoHeight));
}

// On whole pixels, so that a figure at rest is copied and stays sharp.
void PaintCentred(cairo_t* canvas, const Surface& image, double opacity) {
    const int left = -cairo_image_surface_get_width(image.get()) / 2;
    const int top = -cairo_image_surface_get_height(image.get()) / 2;
    cairo_set_source_surface(canvas, image.get(), left, top);
    cairo_pattern_set_filter(cairo_get_source(canvas), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(canvas, opacity);
}

}  // namespace

PixelBox Stage::Show(const Drawing& backdrop, const std::vector<Stance>& stances, double dissolve) {
    const bool dissolving = dissolve > 0 && _shotBefore;
    PixelBox changed;
    if (_paintAll || dissolving) {
        changed = {0, 0, kVideoWidth, kVideoHeight};
    } else {
        for (std::size_t i = 0; i < stances.size(); ++i) {
            if (stances[i] == _shown.at(i)) continue;
            // Both places count: the old one must show what was behind the figure, and the new one
            // the figure itself.
            Include(changed, stances[i]);
            Include(changed, _shown[i]);
        }
    }
    _shown = stances;
    // The last dissolving frame has the old shot all over it, so the frame after it is painted
    // whole too.
    _paintAll = dissolving;
    if (changed.IsEmpty()) return changed;

    const Canvas canvas = MakeCanvas(_picture);
    cairo_rectangle(canvas.get(), changed.left, changed.top, changed.right - changed.left,
                    changed.bottom - changed.top);
    // The box is in pixels from the top left, so the clip must be set before the origin moves to
    // the centre.
    cairo_clip(canvas.get());
    cairo_translate(canvas.get(), kVideoWidth / 2, kVideoHeight / 2);
    cairo_set_source_rgb(canvas.get(), 1, 1, 1);
    cairo_paint(canvas.get());
    // The larger ratio fills the frame both ways and the rest is cut off. A backdrop is never
    // shrunk.
    const double cover = std::max({kVideoWidth / backdrop.width, kVideoHeight / backdrop.height, 1.0});
    PaintCentred(canvas.get(), Rendered(backdrop, cover), 1);
    // Unchanged figures are painted too, since they may overlap the box.
    for (const Stance& stance : stances) PaintFigure(canvas.get(), stance);
    if (dissolving) PaintCentred(canvas.get(), _shotBefore, dissolve);
    cairo_surface_flush(_picture.get());
    return changed;
}

void Stage::Cut() {
    _shotBefore = std::exchange(_picture, MakeSurface(kVideoWidth, kVideoHeight));
    _paintAll = true;
}

const Surface& Stage::Rendered(const Drawing& drawing, double scale) {
    Surface& image = _rendered[{drawing.hash, scale}];
    if (!image) image = Render(drawing, scale);
    return image;
}

void Stage::PaintFigure(cairo_t* canvas, const Stance& stance) {
    constexpr double kSmallestSeen = 0.01;
    constexpr double kLargestStretch = 1.25;
    const Pose& pose = stance.pose;
    // A scale of 0 would also give cairo a matrix that it cannot invert.
    if (pose.scale < kSmallestSeen || pose.opacity <= 0) return;
    // Whole steps let a growing figure reuse cached images: a scale of 2.3 is rendered at 3 and
    // drawn at 2.3 / 3.
    const double detail = pose.scale > kLargestStretch ? std::ceil(pose.scale) : 1;
    cairo_save(canvas);
    cairo_translate(canvas, pose.x, -pose.y);
    // Cairo's y axis points down and its angles run clockwise, the reverse of Pose.
    cairo_rotate(canvas, -Radians(std::fmod(pose.angle, 360)));
    cairo_scale(canvas, pose.scale / detail, pose.scale / detail);
    PaintCentred(canvas, Rendered(*stance.drawing, detail), pose.opacity);
    cairo_restore(canvas);
}

}  // namespace quimbor::content
