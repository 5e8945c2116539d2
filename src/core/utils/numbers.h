#pragma once

#include <cmath>
#include <glm/gtc/type_precision.hpp>

#include "engine/geometry.h"
#include "engine/random.h"

namespace quimbor::Utils {

// Red, green, blue and alpha from 0 to 255.
using Color32 = glm::u8vec4;

// Unlike the engine's Lerp, these go on past both ends.
inline float Lerp(float a, float b, float f) {
    return a + (b - a) * f;
}
template <std::same_as<double> Double>
double Lerp(Double a, Double b, double f) {
    return a + (b - a) * f;
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float f) {
    return a + (b - a) * f;
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float f) {
    return a + (b - a) * f;
}
inline Color Lerp(Color a, Color b, float f) {
    return {Lerp(a.r, b.r, f), Lerp(a.g, b.g, f), Lerp(a.b, b.b, f), Lerp(a.a, b.a, f)};
}
// A channel that runs past its range wraps round.
inline Color32 Lerp(Color32 a, Color32 b, float f) {
    return glm::ivec4(a) + glm::ivec4((glm::vec4(b) - glm::vec4(a)) * f);
}

// From `min` up to but not including `max`.
inline int RandomRange(int min, int max) {
    return Random::Range(min, max);
}
// The next value from 0 to 1 of the float form's generator, which is the engine's seeded one, so that a seeded run
// repeats.
inline float Rand() {
    return Random::Value();
}
inline float RandomRange(float min, float max) {
    return min + (max - min) * Rand();
}
inline Vec3 RandomRange(Vec3 min, Vec3 max) {
    return {RandomRange(min.x, max.x), RandomRange(min.y, max.y), RandomRange(min.z, max.z)};
}

inline float DegreesToRadians(float degrees) {
    return glm::radians(degrees);
}
inline float RadiansToDegrees(float radians) {
    return glm::degrees(radians);
}
// The direction from one point to another: 0 to the right, 90 up, from -180 to 180.
inline float DegreesRelativeTo(float originX, float originY, float destinyX, float destinyY) {
    return glm::degrees(std::atan2(destinyY - originY, destinyX - originX));
}
inline float DegreesTorwards(Vec2 origin, Vec2 target) {
    return DegreesRelativeTo(origin.x, origin.y, target.x, target.y);
}
inline Vec2 AngularPositon(float originX, float originY, float radians, float radius) {
    return {originX + std::cos(radians) * radius, originY + std::sin(radians) * radius};
}

// Both take a Vec2 or a Vec3, and leave z alone.
auto PerpendicularClockwise(auto vector) {
    std::swap(vector.x, vector.y);
    vector.y = -vector.y;
    return vector;
}
auto PerpendicularCounterClockwise(auto vector) {
    std::swap(vector.x, vector.y);
    vector.x = -vector.x;
    return vector;
}

inline Vec3 MidPoint(Vec3 a, Vec3 b) {
    return (a + b) / 2.0f;
}
// In the plane: depth is ignored.
inline bool InRange(Vec2 a, Vec2 b, float range) {
    return glm::distance(a, b) <= std::abs(range);
}
inline float SqrDistance(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b);
}
// The ends may be given in either order.
inline float GetPercentage(float min, float max, float value) {
    return (value - std::min(min, max)) * 100 / std::abs(max - min);
}
inline bool InBetween(float value, float least, float most) {
    return least <= value && value <= most;
}
auto Abs(auto number) {
    return std::abs(number);
}
auto Square(auto number) {
    return number * number;
}
inline float Cube(float number) {
    return number * number * number;
}
inline bool ColorsAreEqual(Color a, Color b) {
    return a == b;
}
inline Vec2 ToVec2(Vec3 vector) {
    return vector;
}
inline Vec3 ToVec3(Vec2 vector) {
    return {vector, 0};
}

}  // namespace quimbor::Utils
