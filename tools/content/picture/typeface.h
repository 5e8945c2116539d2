#pragma once

#include <filesystem>

#include "content/picture/effects.h"
#include "content/source/value.h"

namespace quimbor::content {

// One of the game's fonts, for writing into pictures. Safe to use from many threads.
class Typeface {
public:
    explicit Typeface(const std::filesystem::path& file);
    ~Typeface();

    // The text shaped and centred line by line. Texts of one size share their baseline, whatever their letters.
    Drawing Write(const Value& text, double size, Colour colour) const;
    // One line shaped whole as the game's own text is, without ligatures, each character in its colour. The baseline
    // runs through the middle of the picture, so that a word of any letters can stand on a line.
    Drawing WriteOnBaseline(const Value& where, std::u32string_view line, const std::vector<Colour>& colours,
                            double size) const;
    // Throws if the font lacks one of the text's characters.
    void CheckGlyphs(const Value& text) const;

private:
    struct Font;
    std::unique_ptr<Font> _font;
};

}  // namespace quimbor::content
