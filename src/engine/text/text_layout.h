#pragma once

#include "engine/render/picture.h"
#include "engine/text/rich_text.h"

namespace quimbor {

struct PlacedGlyph {
    unsigned id = 0;
    int character = 0;
    Vec2 origin{0};
    float size = 0;
    // Its character's ink as laid out. The glyph goes wherever the character's corners take this rectangle.
    Rect frame;
};

struct PlacedPicture {
    int character = 0;
    std::shared_ptr<const Picture> picture;
};

struct TextMark {
    int character = 0;
    Color color;
};

// Where everything in a text goes, in its node's space.
struct TextLayout {
    std::vector<TextCharacter> characters;
    std::vector<TextWord> words;
    std::vector<PlacedGlyph> glyphs;
    std::vector<PlacedPicture> pictures;
    std::vector<TextMark> marks;
    int lineCount = 0;
    float drawnSize = 0;
    Rect extent;
    Rect box;
    bool overflows = false;
};

// A picture that cannot be loaded is logged as an error, and leaves a gap.
TextLayout LayOutText(const TextFormat& format);

}  // namespace quimbor
