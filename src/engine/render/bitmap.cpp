#include "engine/render/bitmap.h"

#include <fmt/format.h>
#include <memory>
#include <png.h>

namespace quimbor {
namespace {

[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& file, const char* reason) {
    throw std::runtime_error(fmt::format("cannot {} the picture {}: {}", action, file.string(), reason));
}

}  // namespace

Pixel Pixel::From(Color color) {
    const auto byte = [](float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap::Bitmap(int width, int height, Pixel fill) : _width(width), _height(height) {
    if (width < 0 || height < 0) throw std::invalid_argument("a bitmap cannot have a negative size");
    _pixels.assign(static_cast<size_t>(width) * height, fill);
}

Bitmap Bitmap::ReadPng(const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> reading(&image, png_image_free);
    if (!png_image_begin_read_from_file(&image, file.c_str())) Fail("read", file, image.message);
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap._pixels.data(), 0, nullptr)) Fail("read", file, image.message);
    return bitmap;
}

void Bitmap::WritePng(const std::filesystem::path& file) const {
    std::error_code reportedBelow;
    std::filesystem::create_directories(file.parent_path(), reportedBelow);
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(_width),
                    .height = static_cast<png_uint_32>(_height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&image, file.c_str(), 0, _pixels.data(), 0, nullptr))
        Fail("write", file, image.message);
}

Bitmap Bitmap::Cropped(const PixelArea& area) const {
    Bitmap part(area.width, area.height);
    if (area.Empty()) return part;
    IndexOf(area.x + area.width - 1, area.y + area.height - 1);
    for (int y = 0; y < area.height; ++y) {
        std::copy_n(&_pixels[IndexOf(area.x, area.y + y)], area.width, &part.At(0, y));
    }
    return part;
}

void Bitmap::ThrowOutside(int x, int y) const {
    throw std::out_of_range(fmt::format("pixel ({}, {}) is outside a bitmap of {} x {}", x, y, _width, _height));
}

}  // namespace quimbor
