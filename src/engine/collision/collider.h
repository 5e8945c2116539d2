#pragma once

#include "engine/scene/component.h"
#include "engine/tween/curve.h"

namespace quimbor {

struct Box;
struct Outline;

// A shape that pointers and queries can hit. Its switch is SetEnabled. The 3D colliders and the 2D ones are separate
// worlds that never touch each other.
class Collider : public Component {
public:
    // Another node's collider began or ceased to touch this one, whichever of them moved. One that is switched off
    // ceases to touch; one that is destroyed goes unreported.
    std::function<void(Ref<Collider> other)> onTriggerEnter;
    std::function<void(Ref<Collider> other)> onTriggerExit;

    // The pointer went down on it; is still down, wherever it is now; and went up. Of the colliders under the pointer
    // that have one of these set, the nearest gets the press.
    std::function<void()> onPress;
    std::function<void()> onDrag;
    std::function<void()> onRelease;

    // It can be read while the collider is off.
    virtual Bounds WorldBounds() const = 0;
    // The other nodes' colliders that it touches now, the largest overlap first.
    virtual std::vector<Ref<Collider>> Touching() const = 0;

protected:
    void OnCreate() override;
};

// The 3D collider, which buttons use. A box of depth 0 is flat to a ray, and overlaps what lies before or behind it at
// any distance.
class BoxCollider : public Collider {
public:
    // With no size it fits its node's renderer as that is at each moment, or else the renderers below it.
    std::optional<Vec3> size;
    Vec3 center{0};

    void Declare(Schema& schema) override;
    Bounds WorldBounds() const override;
    std::vector<Ref<Collider>> Touching() const override;
    Box WorldBox() const;
};

// A shape in the plane: depth plays no part.
class Collider2D : public Collider {
public:
    Vec2 offset{0};

    void Declare(Schema& schema) override;
    Bounds WorldBounds() const override;
    std::vector<Ref<Collider>> Touching() const override;
    bool Contains(Vec2 worldPoint) const;
    Outline WorldOutline() const;

protected:
    virtual Outline LocalOutline() const = 0;
};

class BoxCollider2D : public Collider2D {
public:
    // With no size it fits as a BoxCollider does.
    std::optional<Vec2> size;

    void Declare(Schema& schema) override;

protected:
    Outline LocalOutline() const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 50;

    void Declare(Schema& schema) override;

protected:
    Outline LocalOutline() const override;
};

// A filled shape, which may be concave.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vec2> points;
    // Its edge, when it has no points.
    Curve path;

    void Declare(Schema& schema) override;

protected:
    Outline LocalOutline() const override;
};

// Walls along paths; or, given a corridor, around them: on both sides and round the ends, and open where paths meet.
class WallCollider2D : public Collider2D {
public:
    // `corridor` is the clear width between the walls.
    void SetPaths(std::vector<Curve> paths, float corridor = 0, float thickness = 20);

    void Declare(Schema& schema) override;

protected:
    Outline LocalOutline() const override;

private:
    std::vector<Curve> _paths;
    float _corridor = 0;
    float _thickness = 20;
    mutable std::shared_ptr<const Outline> _walls;
};

}  // namespace quimbor
