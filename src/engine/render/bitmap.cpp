#include "engine/render/bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <memory>

namespace quimbor {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& file) {
    throw std::runtime_error(fmt::format("cannot {} the picture {}: {}", action, file.string(), SDL_GetError()));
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
    Surface surface(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) Fail("read", file);

    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap._pixels.data(), surface->w * sizeof(Pixel));
    return bitmap;
}

void Bitmap::WritePng(const std::filesystem::path& file) const {
    std::error_code reportedBelow;
    std::filesystem::create_directories(file.parent_path(), reportedBelow);
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(_pixels.data()), _width, _height, 32,
                                                             _width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) Fail("write", file);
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
