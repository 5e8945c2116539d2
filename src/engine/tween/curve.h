#pragma once

#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace quimbor {

class Data;

// An unbroken line in the plane, made of straight and Bezier pieces and measured along its length.
class Curve {
public:
    Curve() = default;
    explicit Curve(Vec2 start) : _anchors{start}, _points{start}, _distances{0} {}

    // Smooth, through every point.
    static Curve Through(const std::vector<Vec2>& points);
    // One stroke in SVG's path notation (M L H V C S Q T A Z), but with y up. Throws when it is malformed.
    static Curve FromSvg(std::string_view path);

    void LineTo(Vec2 end);
    void BezierTo(Vec2 firstHandle, Vec2 secondHandle, Vec2 end);

    bool Empty() const { return _points.empty(); }
    float Length() const { return Empty() ? 0 : _distances.back(); }
    // At that fraction of the length, which is held between 0 and 1. Both throw on an empty curve.
    Vec2 At(float fraction) const;
    Vec2 DirectionAt(float fraction) const;

    // The start, and the end of each piece.
    const std::vector<Vec2>& Anchors() const { return _anchors; }
    // Close enough together to draw the curve with straight lines.
    const std::vector<Vec2>& Points() const { return _points; }
    // Both ends and evenly spaced points between them, at most `spacing` apart.
    std::vector<Vec2> PointsEvery(float spacing) const;

private:
    void AddPoint(Vec2 point);
    // The index of the point that ends the straight bit in which that distance lies.
    size_t BitAt(float distance) const;

    std::vector<Vec2> _anchors;
    std::vector<Vec2> _points;
    std::vector<float> _distances;
};

// An SVG path such as "M 0 0 C 50 80 150 80 200 0", or a list of points to pass through.
void Read(const Data& data, Curve& curve);

}  // namespace quimbor
