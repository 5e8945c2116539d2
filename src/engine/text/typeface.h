#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/text/text_format.h"

namespace quimbor {

// A glyph as shaping placed it, in ems. A letter may be several: its body, its accent and its join to the next.
struct ShapedGlyph {
    unsigned id = 0;
    // The index of the character that it belongs to.
    int character = 0;
    Vec2 offset{0};
    float advance = 0;
    Rect ink;
};

struct GlyphBitmap {
    int width = 0, height = 0;
    // From the glyph's origin to the bitmap's top left, in pixels, y up.
    int left = 0, top = 0;
    std::vector<uint8_t> coverage;
};

// One of the two fonts: it shapes texts and rasterises glyphs.
class Typeface {
public:
    // Opened on first use. Throws when its file is missing or corrupt.
    static Typeface& Of(Font font);

    Typeface(const std::filesystem::path& file, float ascent, float descent);
    ~Typeface();

    // A line's room above and below its baseline, in ems.
    const float ascent;
    const float descent;

    std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
    GlyphBitmap Rasterise(unsigned glyph, int pixelsPerEm);

private:
    struct Handles;
    std::unique_ptr<Handles> _handles;
};

}  // namespace quimbor
