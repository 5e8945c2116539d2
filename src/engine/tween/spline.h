#pragma once

#include "engine/scene/component.h"
#include "engine/tween/curve.h"

namespace quimbor {

// A curve placed in the scene. With no path of its own, it runs smoothly through its node's children.
class BezierSpline : public Component {
public:
    // In the node's own space.
    Curve path;

    void Declare(Schema& schema) override;

    Curve LocalCurve() const;
    // In the world, at that fraction of the length.
    Vec3 PointAt(float fraction) const;
    // In the world: the children, or the ends of the path's pieces.
    std::vector<Vec3> ControlPoints() const;
};

// Carries its node along a spline at an even speed, keeping its depth. It is not a tween: it neither counts as one nor
// stops with them.
class SplineWalker : public Component {
public:
    Ref<BezierSpline> spline;
    float travelTime = 1;

    void Declare(Schema& schema) override;

    // From the spline's start.
    void Walk();
    void Stop() { _walking = false; }
    bool Walking() const { return _walking; }

private:
    void Update() override;

    bool _walking = false;
    double _elapsed = 0;
};

}  // namespace quimbor
