#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

#include "engine/geometry.h"

namespace quimbor {

// Alpha is not premultiplied.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Pixel&) const = default;
};

// A block of pixels, counted from the top left.
struct PixelArea {
    int x = 0, y = 0, width = 0, height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
};

// Pixels in memory, row by row from the top, with no padding.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    // Both throw an error that names the file.
    static Bitmap ReadPng(const std::filesystem::path& file);
    // Hands over the file's pixels a row at a time, from the top, so that a large picture can be made smaller as it is
    // read without all of it being held. The row is only good during the call.
    static void ReadPngRows(const std::filesystem::path& file,
                            const std::function<void(int y, std::span<const Pixel> row)>& eachRow);
    void WritePng(const std::filesystem::path& file) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Throws outside the bitmap.
    Pixel& At(int x, int y) { return _pixels[IndexOf(x, y)]; }
    Pixel At(int x, int y) const { return _pixels[IndexOf(x, y)]; }
    std::vector<Pixel>& Pixels() { return _pixels; }
    const std::vector<Pixel>& Pixels() const { return _pixels; }

    Bitmap Cropped(const PixelArea& area) const;

private:
    size_t IndexOf(int x, int y) const {
        if (x < 0 || y < 0 || x >= _width || y >= _height) ThrowOutside(x, y);
        return static_cast<size_t>(y) * _width + x;
    }
    [[noreturn]] void ThrowOutside(int x, int y) const;

    int _width = 0, _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace quimbor
