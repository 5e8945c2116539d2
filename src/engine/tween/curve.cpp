/*
 * Flattens straight and Bezier pieces into a chain of short straight bits, and keeps beside each
 * point its distance from the start. Appending extends that chain and needs a start point first.
 * Lookups turn a fraction into a distance, search for the bit that holds it and work within that
 * bit.
 */
#include "engine/tween/curve.h"

#include <algorithm>

#include "engine/scene/data.h"

namespace quimbor {
namespace {

constexpr float kBitLength = 6;
constexpr float kMostBitsInAPiece = 256;

}  // namespace

Curve Curve::Through(const std::vector<Vec2>& points) {
    if (points.empty()) return {};
    Curve curve(points.front());
    // At each point the curve runs parallel to the line between its neighbours.
    const auto handle = [&](size_t i) {
        // A sixth of the way from one neighbour to the other, an end point standing in for its own
        // missing neighbour. With points at x = 0, 60 and 120, the handles reach 10, 20 and 10.
        return (points[std::min(i + 1, points.size() - 1)] - points[i ? i - 1 : 0]) / 6.0f;
    };
    for (size_t i = 1; i < points.size(); ++i) {
        curve.BezierTo(points[i - 1] + handle(i - 1), points[i] - handle(i), points[i]);
    }
    return curve;
}

void Curve::AddPoint(Vec2 point) {
    if (Empty()) throw std::logic_error("the curve has no start");
    // A repeated point would make a bit of no length, by which At would divide and which has no
    // direction.
    if (point == _points.back()) return;
    _distances.push_back(Length() + glm::distance(_points.back(), point));
    _points.push_back(point);
}

void Curve::LineTo(Vec2 end) {
    AddPoint(end);
    _anchors.push_back(end);
}

void Curve::BezierTo(Vec2 firstHandle, Vec2 secondHandle, Vec2 end) {
    const Vec2 start = At(1);
    const float longest =
        glm::distance(start, firstHandle) + glm::distance(firstHandle, secondHandle) + glm::distance(secondHandle, end);
    // The path through the handles is never shorter than the curve, so the bits average at most
    // kBitLength until the cap: 100 units give 17.
    const int bits = static_cast<int>(std::min(std::ceil(longest / kBitLength), kMostBitsInAPiece));
    for (int i = 1; i < bits; ++i) {
        const float t = static_cast<float>(i) / bits;
        const float u = 1 - t;
        AddPoint(u * u * u * start + 3 * u * u * t * firstHandle + 3 * u * t * t * secondHandle + t * t * t * end);
    }
    LineTo(end);
}

size_t Curve::BitAt(float distance) const {
    // Leaving out the first and last distances keeps the answer between 1 and the last index, but
    // needs at least two points. Distances of 0, 6 and 10 give 1 for 6 and 2 for 7.
    return std::lower_bound(_distances.begin() + 1, _distances.end() - 1, distance) - _distances.begin();
}

Vec2 Curve::At(float fraction) const {
    if (Empty()) throw std::logic_error("the curve is empty");
    if (fraction >= 1 || _points.size() == 1) return _points.back();
    const float distance = Clamp01(fraction) * Length();
    const size_t end = BitAt(distance);
    const float bitLength = glm::distance(_points[end - 1], _points[end]);
    return Lerp(_points[end - 1], _points[end], (distance - _distances[end - 1]) / bitLength);
}

Vec2 Curve::DirectionAt(float fraction) const {
    if (Empty()) throw std::logic_error("the curve is empty");
    if (_points.size() == 1) return {1, 0};
    const size_t end = BitAt(Clamp01(fraction) * Length());
    return glm::normalize(_points[end] - _points[end - 1]);
}

std::vector<Vec2> Curve::PointsEvery(float spacing) const {
    if (Empty()) return {};
    // A length of 100 at a spacing of 30 gives 4 gaps of 25, so 5 points.
    const int gaps = std::max(1, static_cast<int>(std::ceil(Length() / std::max(spacing, 1.0f))));
    std::vector<Vec2> points;
    for (int i = 0; i <= gaps; ++i) points.push_back(At(static_cast<float>(i) / gaps));
    return points;
}

void Read(const Data& data, Curve& curve) {
    curve = data.IsList() ? Curve::Through(data.As<std::vector<Vec2>>()) : Curve::FromSvg(data.Text());
}

}  // namespace quimbor
