#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace quimbor::content {

struct NamedColour {
    std::string_view name;
    std::string_view hex;
};

inline constexpr std::array<NamedColour, 11> kPalette{{
    {"ink", "#3B2F4A"},
    {"paper", "#FFF9EC"},
    {"sun", "#FFC83D"},
    {"fox", "#F28A30"},
    {"deep", "#C9611A"},
    {"sky", "#BFE6F5"},
    {"leaf", "#5DB55B"},
    {"hill", "#A5D98A"},
    {"red", "#E8503F"},
    {"blue", "#2F8FD8"},
    {"white", "#FFFFFF"},
}};

// Red, green and blue, from 0 to 1.
using Colour = std::array<double, 3>;

// Reads a palette name, #RGB or #RRGGBB.
std::optional<Colour> ParseColour(std::string_view text);
std::string ToHex(const Colour& colour);

}  // namespace quimbor::content
