#pragma once

#include <stdexcept>
#include <vector>

#include "core/utils/numbers.h"

// Curves through a list of numbers, vectors or colours. `tick` is 0 at the first and 1 at the last.
namespace quimbor::Utils {

// The Bezier curve that has these control points.
template <class T>
T MultiPointInterpolation(float tick, std::vector<T> points) {
    for (size_t left = points.size(); left > 1; --left) {
        for (size_t i = 0; i + 1 < left; ++i) points[i] = Utils::Lerp(points[i], points[i + 1], tick);
    }
    return points.at(0);
}

// Straight lines from point to point, each taking as long. `CurrentPoint` is set to the point last passed.
template <class T>
T MultiPointInterpolationHard(float tick, const std::vector<T>& points, int& CurrentPoint) {
    const int last = static_cast<int>(points.size()) - 1;
    if (last < 1) throw std::invalid_argument("a line needs two points");
    const float along = Clamp01(tick) * last;
    CurrentPoint = static_cast<int>(along);
    if (CurrentPoint == last) return points.back();
    return Utils::Lerp(points.at(CurrentPoint), points.at(CurrentPoint + 1), along - CurrentPoint);
}

template <class T>
T MultiPointInterpolationHard(float tick, const std::vector<T>& points) {
    int CurrentPoint = 0;
    return MultiPointInterpolationHard(tick, points, CurrentPoint);
}

// The same line; the distance is not needed to walk it.
inline Vec3 MultiPointInterpolationHardDistanceBased(float tick, const std::vector<Vec3>& points, float) {
    return MultiPointInterpolationHard(tick, points);
}

inline Vec2 MultiPointInterpolationHardParams(float tick, std::same_as<Vec3> auto... points) {
    return MultiPointInterpolationHard<Vec3>(tick, {points...});
}

// Each call reduces a list of its own, so that curves may be taken inside one another.
inline float MultiFloat(float tick, std::vector<float> TransferFloats) {
    return MultiPointInterpolation(tick, std::move(TransferFloats));
}
inline Color MultiPointInterpolation(float tick, std::vector<Color> TransferColors) {
    return MultiPointInterpolation<Color>(tick, std::move(TransferColors));
}

inline float MultiFloatHard(float tick, const std::vector<float>& points) {
    return MultiPointInterpolationHard(tick, points);
}

// The flat Bezier curve of degree `CountMinusOne` whose control points begin at `index`. The caller owns the points.
inline Vec3 RecursionCasteljeu(const std::vector<Vec3>& CachedVecs3, int CountMinusOne, int index, float time) {
    if (CountMinusOne <= 0) return CachedVecs3.at(index);
    const Vec2 from = RecursionCasteljeu(CachedVecs3, CountMinusOne - 1, index, time);
    const Vec2 to = RecursionCasteljeu(CachedVecs3, CountMinusOne - 1, index + 1, time);
    return {Utils::Lerp(from, to, time), 0};
}

}  // namespace quimbor::Utils
