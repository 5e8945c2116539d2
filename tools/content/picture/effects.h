#pragma once

#include <vector>

#include "content/picture/drawing.h"
#include "content/source/palette.h"

// Drawings made from other drawings. Here y points down, and angles are in degrees, anticlockwise.
namespace quimbor::content {

struct Size {
    double width = 0;
    double height = 0;
};

struct Placed {
    Drawing drawing;
    double x = 0;
    double y = 0;
};

// The first is at the back.
Drawing Stacked(std::vector<Placed> layers, Size size);
// The smallest box around the origin that holds them all.
Size Extent(const std::vector<Placed>& layers);
Drawing Scaled(const Drawing& drawing, double x, double y);
// As large as fits in the box, with the same proportions.
Drawing Fitted(const Drawing& drawing, Size box);
Drawing Rotated(const Drawing& drawing, double degrees);
// Only what lies in the drawing's box, with its corners rounded.
Drawing Clipped(const Drawing& drawing, double radius = 0);
Drawing Faded(const Drawing& drawing, double opacity);
Drawing Grey(const Drawing& drawing);
Drawing Silhouette(const Drawing& drawing, Colour colour);
// Only a line around the silhouette. The box grows to hold it.
Drawing Outline(const Drawing& drawing, Colour colour, double thickness);

void SetColour(cairo_t* canvas, Colour colour, double opacity = 1);

// A drawing that paints `source` its own way, and leaves the canvas's state as it was. `recipe` tells it from others.
Drawing Derived(const Drawing& source, std::string_view recipe, Size size,
                std::function<void(cairo_t*, const Drawing&)> paint);

}  // namespace quimbor::content
