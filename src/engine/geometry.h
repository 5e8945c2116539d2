#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace quimbor {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// A rotation given in degrees, about z first, then x, then y.
Quat FromEuler(Vec3 degrees);
// The inverse of FromEuler, each angle from 0 up to 360.
Vec3 ToEuler(Quat rotation);

inline float Clamp01(float value) {
    return glm::clamp(value, 0.0f, 1.0f);
}

// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    // "#RGB", "#RRGGBB", "#RRGGBBAA" or a name from `colors`.
    static std::optional<Color> Parse(std::string_view text);
    // "RRGGBB"
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

// Both stop at their ends: t is held between 0 and 1.
Color Lerp(Color from, Color to, float t);
template <class T>
T Lerp(T from, T to, float t) {
    return glm::mix(from, to, Clamp01(t));
}

namespace colors {
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kInk = Color::Hex(0x3B2F4A);
inline constexpr Color kPaper = Color::Hex(0xFFF9EC);
inline constexpr Color kSun = Color::Hex(0xFFC83D);
inline constexpr Color kFox = Color::Hex(0xF28A30);
inline constexpr Color kDeep = Color::Hex(0xC9611A);
inline constexpr Color kSky = Color::Hex(0xBFE6F5);
inline constexpr Color kLeaf = Color::Hex(0x5DB55B);
inline constexpr Color kHill = Color::Hex(0xA5D98A);
inline constexpr Color kRed = Color::Hex(0xE8503F);
inline constexpr Color kBlue = Color::Hex(0x2F8FD8);
}  // namespace colors

// An upright rectangle, from its least corner to its greatest.
struct Rect {
    Vec2 min{0}, max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

// An upright box, from its least corner to its greatest.
struct Bounds {
    Vec3 min{0}, max{0};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.0f, center + size / 2.0f}; }
    static Bounds Of(const Rect& rect) { return {{rect.min, 0}, {rect.max, 0}}; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() / 2.0f; }
    Vec3 Center() const { return (min + max) / 2.0f; }
    Rect Flat() const { return {min, max}; }
    // Touching counts.
    bool Overlaps(const Bounds& other) const {
        return Flat().Overlaps(other.Flat()) && min.z <= other.max.z && other.min.z <= max.z;
    }
    // The upright box around this one once it is transformed.
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace quimbor
