/*
 * Builds new drawings out of old ones without painting anything yet. An effect works out the new
 * box and a recipe, and gives Derived or Stacked a function that runs when the result is painted,
 * so painting the outermost drawing runs the whole chain down to its sources. The hash comes from
 * the recipe and the hashes below it, so whatever changes the look has to be in the recipe.
 */
#include "content/picture/effects.h"

#include <numbers>

#include "content/build/job.h"

namespace quimbor::content {
namespace {

constexpr double kPi = std::numbers::pi;

using Pattern = std::shared_ptr<cairo_pattern_t>;

Size SizeOf(const Drawing& drawing) {
    return {drawing.width, drawing.height};
}

// Paints the drawing into a group of its own and returns that as a pattern, which Cairo places
// where the drawing would have been.
Pattern PaintAside(cairo_t* canvas, const Drawing& drawing) {
    cairo_push_group(canvas);
    drawing.paint(canvas);
    return {cairo_pop_group(canvas), cairo_pattern_destroy};
}

// The radius is held to half the shorter side, so the corner arcs cannot overlap: a 100 x 40 box
// asked for 30 gets 20. Radius 0 leaves a plain rectangle. The clip stays until the caller
// restores the canvas.
void ClipToBox(cairo_t* canvas, Size size, double radius) {
    radius = std::min({radius, size.width / 2, size.height / 2});
    const double x = size.width / 2 - radius;
    const double y = size.height / 2 - radius;
    cairo_arc(canvas, x, y, radius, 0, kPi / 2);
    cairo_arc(canvas, -x, y, radius, kPi / 2, kPi);
    cairo_arc(canvas, -x, -y, radius, kPi, kPi * 1.5);
    cairo_arc(canvas, x, -y, radius, kPi * 1.5, kPi * 2);
    cairo_clip(canvas);
}

// Needs an ARGB32 image, whose rows are packed at four bytes a pixel. Blue 200, green 100 and red
// 50 give 9600 / 100 = 96. As an average, the result does not exceed alpha, which premultiplied
// colours require.
void Desaturate(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const size_t size = size_t{4} * cairo_image_surface_get_width(surface) * cairo_image_surface_get_height(surface);
    const std::span bytes(cairo_image_surface_get_data(surface), size);
    for (size_t pixel = 0; pixel < size; pixel += 4) {
        const auto blueGreenRed = bytes.subspan(pixel, 3);
        std::ranges::fill(blueGreenRed, (11 * blueGreenRed[0] + 59 * blueGreenRed[1] + 30 * blueGreenRed[2]) / 100);
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace

void SetColour(cairo_t* canvas, Colour colour, double opacity) {
    cairo_set_source_rgba(canvas, colour[0], colour[1], colour[2], opacity);
}

Drawing Derived(const Drawing& source, std::string_view recipe, Size size,
                std::function<void(cairo_t*, const Drawing&)> paint) {
    // Copies of the new drawing share one copy of the source.
    return {size.width, size.height, Hash({recipe, source.hash}),
            [source = std::make_shared<Drawing>(source), paint = std::move(paint)](cairo_t* canvas) {
                cairo_save(canvas);
                paint(canvas, *source);
                cairo_restore(canvas);
            }};
}

Drawing Stacked(std::vector<Placed> layers, Size size) {
    std::string recipe = fmt::format("stack {} {}", size.width, size.height);
    for (const Placed& layer : layers) recipe += fmt::format(" {} {} {}", layer.drawing.hash, layer.x, layer.y);
    return {size.width, size.height, Hash({recipe}),
            [layers = std::make_shared<std::vector<Placed>>(std::move(layers))](cairo_t* canvas) {
                for (const Placed& layer : *layers) {
                    cairo_save(canvas);
                    cairo_translate(canvas, layer.x, layer.y);
                    layer.drawing.paint(canvas);
                    cairo_restore(canvas);
                }
            }};
}

// The box is centred, so an offset counts twice: a width of 20 at x = 10 needs 2 * 10 + 20 = 40.
// No layers give 1 x 1.
Size Extent(const std::vector<Placed>& layers) {
    Size size{1, 1};
    for (const Placed& layer : layers) {
        size.width = std::max(size.width, 2 * std::abs(layer.x) + layer.drawing.width);
        size.height = std::max(size.height, 2 * std::abs(layer.y) + layer.drawing.height);
    }
    return size;
}

Drawing Scaled(const Drawing& drawing, double x, double y) {
    // A zero factor would give Cairo a matrix that cannot be inverted, which is an error, so the
    // result is an empty drawing. Negative factors mirror, hence the absolute values in the size.
    if (x == 0 || y == 0) return Stacked({}, {1, 1});
    const Size size{drawing.width * std::abs(x), drawing.height * std::abs(y)};
    return Derived(drawing, fmt::format("scale {} {}", x, y), size, [=](cairo_t* canvas, const Drawing& source) {
        cairo_scale(canvas, x, y);
        source.paint(canvas);
    });
}

Drawing Fitted(const Drawing& drawing, Size box) {
    const double scale = std::min(box.width / drawing.width, box.height / drawing.height);
    return Scaled(drawing, scale, scale);
}

Drawing Rotated(const Drawing& drawing, double degrees) {
    // With y down, Cairo turns clockwise for positive angles, hence the minus. The new box holds
    // the turned corners: 100 x 50 at 90 degrees becomes 50 x 100.
    const double angle = -degrees * kPi / 180;
    const double cos = std::abs(std::cos(angle));
    const double sin = std::abs(std::sin(angle));
    const Size size{drawing.width * cos + drawing.height * sin, drawing.width * sin + drawing.height * cos};
    return Derived(drawing, fmt::format("rotate {}", degrees), size, [=](cairo_t* canvas, const Drawing& source) {
        cairo_rotate(canvas, angle);
        source.paint(canvas);
    });
}

Drawing Clipped(const Drawing& drawing, double radius) {
    const std::string recipe = fmt::format("clip {}", radius);
    return Derived(drawing, recipe, SizeOf(drawing), [=](cairo_t* canvas, const Drawing& source) {
        ClipToBox(canvas, SizeOf(source), radius);
        cairo_set_source(canvas, PaintAside(canvas, source).get());
        cairo_paint(canvas);
    });
}

// Fades the finished group rather than its shapes, so where they overlap the lower ones do not
// show through.
Drawing Faded(const Drawing& drawing, double opacity) {
    const std::string recipe = fmt::format("fade {}", opacity);
    return Derived(drawing, recipe, SizeOf(drawing), [=](cairo_t* canvas, const Drawing& source) {
        cairo_set_source(canvas, PaintAside(canvas, source).get());
        cairo_paint_with_alpha(canvas, opacity);
    });
}

Drawing Grey(const Drawing& drawing) {
    return Derived(drawing, "grey", SizeOf(drawing), [](cairo_t* canvas, const Drawing& source) {
        cairo_push_group(canvas);
        source.paint(canvas);
        // The pixels have to change while the group is still open, so PaintAside does not serve
        // here.
        Desaturate(cairo_get_group_target(canvas));
        cairo_pop_group_to_source(canvas);
        cairo_paint(canvas);
    });
}

Drawing Silhouette(const Drawing& drawing, Colour colour) {
    return Derived(drawing, "silhouette" + ToHex(colour), SizeOf(drawing), [=](cairo_t* canvas, const Drawing& source) {
        const Pattern shape = PaintAside(canvas, source);
        SetColour(canvas, colour);
        // The mask takes the drawing's alpha and ignores its colours, so soft edges stay soft.
        cairo_mask(canvas, shape.get());
    });
}

Drawing Outline(const Drawing& drawing, Colour colour, double thickness) {
    const Size size{drawing.width + 2 * thickness, drawing.height + 2 * thickness};
    const std::string recipe = fmt::format("outline {} {}", ToHex(colour), thickness);
    return Derived(drawing, recipe, size, [=](cairo_t* canvas, const Drawing& source) {
        constexpr int kDirections = 24;
        ClipToBox(canvas, size, 0);
        const Pattern shape = PaintAside(canvas, source);
        cairo_push_group(canvas);
        SetColour(canvas, colour);
        // Stamps the shape every 15 degrees, at the full reach and at half of it. The inner ring
        // helps fill the gaps that a shape thinner than the reach would leave.
        for (const double reach : {thickness, thickness / 2}) {
            for (int direction = 0; direction < kDirections; ++direction) {
                const double angle = 2 * kPi * direction / kDirections;
                cairo_save(canvas);
                cairo_translate(canvas, reach * std::cos(angle), reach * std::sin(angle));
                cairo_mask(canvas, shape.get());
                cairo_restore(canvas);
            }
        }
        // Takes the shape itself out of the stamps, leaving the line. Inside the group this cannot
        // erase what is already on the canvas, and popping the group brings the former operator
        // back.
        cairo_set_operator(canvas, CAIRO_OPERATOR_DEST_OUT);
        cairo_mask(canvas, shape.get());
        cairo_pop_group_to_source(canvas);
        cairo_paint(canvas);
    });
}

}  // namespace quimbor::content
