/*
 * Converts colours between text and channel levels; a palette name is first replaced by its hex
 * form and then read like any other.
 */
#include "content/source/palette.h"

namespace quimbor::content {

std::optional<Colour> ParseColour(std::string_view text) {
    const auto named = std::ranges::find(kPalette, text, &NamedColour::name);
    if (named != kPalette.end()) text = named->hex;
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7)) return std::nullopt;
    if (text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) return std::nullopt;

    // One or two digits a channel: "#FA0" gives 15/15, 10/15 and 0/15, so F and FF both mean the
    // full level.
    const size_t digits = text.size() / 3;
    Colour colour{};
    for (size_t channel = 0; channel < colour.size(); ++channel) {
        const int level = std::stoi(std::string(text.substr(1 + channel * digits, digits)), nullptr, 16);
        colour[channel] = level / (digits == 1 ? 15.0 : 255.0);
    }
    return colour;
}

std::string ToHex(const Colour& colour) {
    std::string hex = "#";
    for (const double level : colour) hex += fmt::format("{:02X}", std::lround(std::clamp(level, 0.0, 1.0) * 255));
    return hex;
}

}  // namespace quimbor::content
