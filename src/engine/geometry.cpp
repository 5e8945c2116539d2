/*
 * Converts rotations, colours and bounds between their forms. FromEuler and ToEuler must agree on
 * one order of axes, and Color::Parse reads what people write in data while ToHex writes the short
 * form back without a leading "#".
 */
#include "engine/geometry.h"

#include <charconv>
#include <fmt/format.h>
#include <map>

namespace quimbor {

Quat FromEuler(Vec3 degrees) {
    const Vec3 angle = glm::radians(degrees);
    return glm::angleAxis(angle.y, Vec3(0, 1, 0)) * glm::angleAxis(angle.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angle.z, Vec3(0, 0, 1));
}

// Reads the angles out of the matrix for y * x * z, whose m[2][1] is -sin(x). As asin gives only
// -90 to 90, the angles may differ from those given to FromEuler though the rotation is the same:
// (120, 0, 0) comes back as (60, 180, 180).
Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine just past 1, where asin gives NaN.
    Vec3 angle(std::asin(glm::clamp(-m[2][1], -1.0f, 1.0f)), 0, 0);
    if (std::abs(m[2][1]) < 0.999999f) {
        angle.y = std::atan2(m[2][0], m[2][2]);
        angle.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x at 90 or -90 degrees, y and z turn about the same line, and the other formulas
        // would work on values near zero. So z stays 0 and y takes the whole turn.
        angle.y = std::atan2(-m[0][2], m[0][0]);
    }
    // Rounding must not turn an angle of 0 into 359.9999.
    const auto wrap = [](float degrees) { return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.0f); };
    // The limits in `wrap` are in degrees, so this comes first: -30 becomes 330, and -0.0005
    // becomes 0.
    angle = glm::degrees(angle);
    return {wrap(angle.x), wrap(angle.y), wrap(angle.z)};
}

std::optional<Color> Color::Parse(std::string_view text) {
    using namespace colors;
    static const std::map<std::string_view, Color> kNamed = {{"white", kWhite},
                                                             {"black", kBlack},
                                                             {"clear", kClear},
                                                             {"grey", kGrey},
                                                             {"ink", kInk},
                                                             {"paper", kPaper},
                                                             {"sun", kSun},
                                                             {"yellow", kSun},
                                                             {"fox", kFox},
                                                             {"orange", kFox},
                                                             {"deep", kDeep},
                                                             {"sky", kSky},
                                                             {"leaf", kLeaf},
                                                             {"green", kLeaf},
                                                             {"hill", kHill},
                                                             {"red", kRed},
                                                             {"blue", kBlue},
                                                             {"cyan", Hex(0x19B5C9)},
                                                             {"magenta", Hex(0xD6409F)}};
    // Names match exactly, so "Red" is not found.
    if (const auto named = kNamed.find(text); named != kNamed.end()) return named->second;
    if (!text.starts_with('#')) return {};

    text.remove_prefix(1);
    unsigned value = 0;
    const char* end = text.data() + text.size();
    // Parsing must use up the whole text, which refuses "#12G". An empty or overlong number gets
    // past this and is refused by its length below.
    if (std::from_chars(text.data(), end, value, 16).ptr != end) return {};
    switch (text.size()) {
        // One digit is a fifteenth: "#F80" gives 1, 8/15 and 0, the same as "#FF8800".
        case 3: return Color{(value >> 8) / 15.0f, (value >> 4 & 15) / 15.0f, (value & 15) / 15.0f, 1};
        case 6: return Hex(value);
        case 8: return Hex(value >> 8, (value & 255) / 255.0f);
        default: return {};
    }
}

// Alpha is lost. Clamping keeps each channel to two digits, and 0.5 rounds to 128, written "80".
std::string Color::ToHex() const {
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// Each column of the matrix is one side's direction, and their absolute values add up to the new
// size, so no corners are visited: (2, 4, 0) turned 90 degrees about z becomes (4, 2, 0). The
// matrix must not hold a perspective, as w is dropped.
Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center = matrix * glm::vec4(Center(), 1);
    const Vec3 size = glm::abs(Size());
    return Around(center, glm::abs(Vec3(matrix[0])) * size.x + glm::abs(Vec3(matrix[1])) * size.y +
                              glm::abs(Vec3(matrix[2])) * size.z);
}

}  // namespace quimbor
