/*
 * Holds pixels that come from memory or, on demand, from a PNG file, and notes which area has
 * changed since the last upload. Edit and Replace cut the tie to the file, after which only the
 * bitmap counts.
 */
#include "engine/render/texture.h"

#include <array>
#include <fstream>

namespace quimbor {
namespace {

constexpr uint32_t kLargestSide = 16384;

glm::ivec2 ReadPngSize(const std::filesystem::path& file) {
    constexpr std::string_view kStart("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    std::array<char, kStart.size() + 8> header{};
    std::ifstream(file, std::ios::binary).read(header.data(), header.size());
    // A shorter file leaves zeros in the header, which fail here or as a side of 0.
    if (std::string_view(header.data(), kStart.size()) != kStart) throw std::runtime_error("it is not a PNG file");

    const auto side = [&](size_t offset) {
        uint32_t value = 0;
        // The highest byte comes first: 0, 0, 5, 0 makes 1280.
        for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(header[kStart.size() + offset + i]);
        if (value == 0 || value > kLargestSide) throw std::runtime_error("its size is impossible");
        return static_cast<int>(value);
    };
    return {side(0), side(4)};
}

PixelArea Enclosing(const PixelArea& a, const PixelArea& b) {
    // An empty area would otherwise stretch the result to its own corner.
    if (a.Empty()) return b;
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

}  // namespace

Texture::Texture(Bitmap bitmap) {
    Replace(std::move(bitmap));
}

Texture::Texture(std::filesystem::path pngFile) : _file(std::move(pngFile)) {
    const glm::ivec2 size = ReadPngSize(_file);
    _width = size.x;
    _height = size.y;
}

Texture::~Texture() = default;

const Bitmap& Texture::Pixels() const {
    if (!_file.empty() && _bitmap.Pixels().empty()) _bitmap = Bitmap::ReadPng(_file);
    return _bitmap;
}

Bitmap& Texture::Edit(const PixelArea& area) {
    // Makes the pixels the texture's own, or they would still count as the file's.
    if (!_file.empty()) Replace(Pixels());
    if (!area.Empty()) _changed = Enclosing(_changed, area);
    return _bitmap;
}

void Texture::Replace(Bitmap bitmap) {
    // A copy of the same size is reused, but not a file's, which may lie on a shared sheet or be
    // smaller.
    if (!_file.empty() || bitmap.Width() != _width || bitmap.Height() != _height) _uploaded.reset();
    _file.clear();
    _width = bitmap.Width();
    _height = bitmap.Height();
    _bitmap = std::move(bitmap);
    _changed = {0, 0, _width, _height};
}

}  // namespace quimbor
