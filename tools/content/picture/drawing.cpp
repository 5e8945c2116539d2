/*
 * Turns a drawing into pixels, and pixels into PNG bytes and back. Render makes a surface and a
 * canvas on it, puts the origin in the middle and lets the drawing's own function paint there. The
 * surface and canvas are shared pointers that release their Cairo object with the last copy.
 */
#include "content/picture/drawing.h"

#include <cstring>
#include <png.h>

namespace quimbor::content {

Surface MakeSurface(int width, int height) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot make a picture of {} x {} pixels", width, height));
    }
    return surface;
}

Canvas MakeCanvas(const Surface& surface) {
    return {cairo_create(surface.get()), cairo_destroy};
}

Surface Render(const Drawing& drawing, double scale) {
    const auto pixels = [&](double units) { return std::max(1, static_cast<int>(std::lround(units * scale))); };
    const int width = pixels(drawing.width);
    const int height = pixels(drawing.height);
    const Surface surface = MakeSurface(width, height);
    const Canvas canvas = MakeCanvas(surface);
    cairo_translate(canvas.get(), width / 2.0, height / 2.0);
    // The pixel size was rounded, so the scale is worked out again from it to fill the image
    // exactly: 10.4 units at scale 1 give 10 pixels and a factor of 10 / 10.4.
    cairo_scale(canvas.get(), width / drawing.width, height / drawing.height);
    drawing.paint(canvas.get());
    // A Cairo context keeps its first error, so one check after painting is enough.
    if (const cairo_status_t status = cairo_status(canvas.get())) {
        throw std::runtime_error(fmt::format("cannot paint the picture: {}", cairo_status_to_string(status)));
    }
    cairo_surface_flush(surface.get());
    return surface;
}

// Cairo's own encoder tries every row filter, which takes several times longer and gains little on flat colours.
std::string EncodePng(const Surface& surface) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(cairo_image_surface_get_width(surface.get())),
                    .height = static_cast<png_uint_32>(cairo_image_surface_get_height(surface.get())),
                    .format = PNG_FORMAT_BGRA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    std::vector<unsigned char> pixels(data, data + PNG_IMAGE_SIZE(image));
    // Cairo stores colours multiplied by alpha, while this PNG format wants them straight: level
    // 100 at alpha 128 becomes 100 * 255 / 128 = 199. Alpha 0 is skipped, as it would divide by
    // zero.
    for (size_t pixel = 0; pixel < pixels.size(); pixel += 4) {
        const int alpha = pixels[pixel + 3];
        if (alpha == 0 || alpha == 255) continue;
        for (unsigned char& level : std::span(pixels).subspan(pixel, 3)) level = std::min(255, level * 255 / alpha);
    }

    // An upper bound; the write replaces it with the real size, to which the string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error(fmt::format("cannot encode the picture: {}", image.message));
    }
    return bytes.substr(0, size);
}

Surface DecodePng(std::string_view bytes) {
    // Cairo asks for the stream piece by piece. The view shrinks by what was copied, so it marks
    // where to read on.
    const auto read = [](void* closure, unsigned char* data, unsigned length) {
        auto& rest = *static_cast<std::string_view*>(closure);
        if (rest.size() < length) return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, rest.data(), length);
        rest.remove_prefix(length);
        return CAIRO_STATUS_SUCCESS;
    };
    const Surface surface(cairo_image_surface_create_from_png_stream(read, &bytes), cairo_surface_destroy);
    return cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS ? surface : nullptr;
}

}  // namespace quimbor::content
