#pragma once

#include <cairo.h>
#include <functional>
#include <memory>
#include <string>

namespace quimbor::content {

// A picture that can be painted at any size, from any thread. Making one is cheap; painting it is the work.
struct Drawing {
    double width = 0;  // in design units
    double height = 0;
    std::string hash;  // of all that decides how it looks
    // Paints around the origin, y down as Cairo has it.
    std::function<void(cairo_t*)> paint;
};

using Surface = std::shared_ptr<cairo_surface_t>;
using Canvas = std::shared_ptr<cairo_t>;

// A transparent ARGB32 image.
Surface MakeSurface(int width, int height);
Canvas MakeCanvas(const Surface& surface);
// The drawing's box as an image, with `scale` pixels to a unit.
Surface Render(const Drawing& drawing, double scale);
std::string EncodePng(const Surface& surface);
// Null for bytes that are no PNG.
Surface DecodePng(std::string_view bytes);

}  // namespace quimbor::content
