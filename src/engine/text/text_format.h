#pragma once

#include <string>

#include "engine/geometry.h"

namespace quimbor {

enum class Font { Print, Cursive };
enum class Align { Left, Center, Right, Justified };
// Baseline stands the first line on the node itself, as on a ruled page.
enum class VerticalAlign { Top, Middle, Bottom, Baseline };

// All that decides where a text's characters go. Each is a scene field of RichText, and code simply assigns to it.
struct TextFormat {
    // The source, tags included: <#RRGGBB[AA]>, <color=…>, <size=N>, <size=N%>, <mark=#…>, <uppercase>, <lowercase>,
    // <sprite=N> and <sprite name=x>, closed or not. What is not a tag is shown as it is.
    std::string text;
    Font font = Font::Print;
    // The height of the font's em, in the node's units.
    float size = 40;
    // Multiplies `size` and every <size=N>, so that a scene can rescale the sizes that code and tables set.
    float sizeScale = 1;
    Color color = colors::kInk;

    // The room for the text; 0 on an axis is no limit. The node is at `pivot` in it: (0, 0) is its bottom left.
    Vec2 box{0};
    Vec2 pivot{0.5f};
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    // Shrinks the text until it fits the box, but not below `minSize` units.
    bool autoSize = false;
    float minSize = 28;
    // A factor on the distance between lines.
    float lineSpacing = 1;
    // Extra room after each letter (print only) and each blank, in ems.
    float letterSpacing = 0;
    float wordSpacing = 0;

    // The folder of the inline pictures. <sprite=N> is the one named N, or else the Nth in it.
    std::string sprites;
    // An inline picture's height, in ems.
    float spriteScale = 1.2f;
    // Shows tags as they are written: for what a person types.
    bool plain = false;

    bool operator==(const TextFormat&) const = default;
};

}  // namespace quimbor
