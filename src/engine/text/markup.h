#pragma once

#include <optional>
#include <vector>

#include "engine/text/text_format.h"

namespace quimbor {

inline constexpr char32_t kInlinePicture = U'\uFFFC';

// A character with what the tags around it say.
struct StyledCharacter {
    char32_t character = 0;
    Color color;
    std::optional<Color> mark;
    float size = 0;
    // An inline picture's name or number.
    std::string sprite;
};

std::vector<StyledCharacter> ParseMarkup(const TextFormat& format);

// Wraps the first `count` characters of a source in a colour tag. Tags count as they are written, but are never cut.
std::string ColorBeginning(std::string_view source, int count, Color color);

}  // namespace quimbor
