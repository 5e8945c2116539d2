#pragma once

#include <limits>

#include "engine/collision/collider.h"

namespace quimbor {

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
    float length = std::numeric_limits<float>::infinity();

    // What the main camera sees at that screen point, from its near plane to its far one.
    static Ray ThroughScreen(Vec2 screenPoint);
};

struct RayHit {
    Ref<BoxCollider> collider;
    Ref<Node> node;
    Vec3 point{0};
    float distance = 0;
};

// Questions to the 3D colliders that are switched on. Of two that are equally near, the one drawn on top comes first.
class Physics {
public:
    // The node of the nearest collider at that screen point, or none: `Physics::Pick(Input::Position())`.
    static Ref<Node> Pick(Vec2 screenPoint);
    static std::optional<RayHit> Raycast(const Ray& ray);
    // The nearest first.
    static std::vector<RayHit> RaycastAll(const Ray& ray);

    // The largest overlap first. A box of depth 0 reaches any depth.
    static std::vector<Ref<BoxCollider>> OverlapBox(const Bounds& box);
    static std::vector<Ref<BoxCollider>> OverlapSphere(Vec3 center, float radius);
};

// The same for the 2D colliders. For those that touch a collider, ask it: Collider::Touching.
class Physics2D {
public:
    static Ref<Node> Pick(Vec2 screenPoint);
    // At a point of the world: the nearest collider or none, and all of them with the nearest first.
    static Ref<Collider2D> OverlapPoint(Vec2 point);
    static std::vector<Ref<Collider2D>> OverlapPointAll(Vec2 point);

    // The largest overlap first.
    static std::vector<Ref<Collider2D>> OverlapRect(const Rect& rect);
    static std::vector<Ref<Collider2D>> OverlapCircle(Vec2 center, float radius);
};

}  // namespace quimbor
