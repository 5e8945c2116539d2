/*
 * Turns a path, or the positions of a node's children, into points in the world, and moves a node
 * along them as time passes.
 */
#include "engine/tween/spline.h"

namespace quimbor {

QUIMBOR_COMPONENT(BezierSpline);
QUIMBOR_COMPONENT(SplineWalker);

void BezierSpline::Declare(Schema& schema) {
    schema.Field("path", path);
}

Curve BezierSpline::LocalCurve() const {
    if (!path.Empty()) return path;
    std::vector<Vec2> points;
    // Read afresh at every call, so the curve follows children that move.
    for (const Ref<Node>& child : node->Children()) points.emplace_back(child->localPosition);
    return Curve::Through(points);
}

Vec3 BezierSpline::PointAt(float fraction) const {
    return node->ToWorld({path.Empty() ? LocalCurve().At(fraction) : path.At(fraction), 0});
}

std::vector<Vec3> BezierSpline::ControlPoints() const {
    const Curve curve = LocalCurve();
    std::vector<Vec3> points;
    for (const Vec2 anchor : curve.Anchors()) points.push_back(node->ToWorld({anchor, 0}));
    return points;
}

void SplineWalker::Declare(Schema& schema) {
    schema.Field("spline", spline);
    schema.Field("travelTime", travelTime);
}

void SplineWalker::Walk() {
    node->SetXY(spline->PointAt(0));
    _elapsed = 0;
    _walking = true;
}

void SplineWalker::Update() {
    if (!spline) Stop();
    if (!_walking) return;
    _elapsed += Time::Delta();
    _walking = !Time::HasReached(travelTime, _elapsed);
    // The last step passes exactly 1, so the node lands on the spline's end. With a travelTime of
    // 2, 0.5 seconds in gives 0.25 of the length.
    node->SetXY(spline->PointAt(_walking ? static_cast<float>(_elapsed / travelTime) : 1));
}

}  // namespace quimbor
