/*
 * Answers picks, ray casts and overlap tests against the colliders that are switched on. A 3D pick
 * sends a ray from the main camera and takes the nearest hit; a 2D pick turns the screen point
 * into a world point and takes the lowest z there. Ties go to what is drawn on top, while the area
 * queries keep the world's order, largest overlap first.
 */
#include "engine/collision/physics.h"

#include "engine/collision/collision_world.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace quimbor {
namespace {

// Sorts the nearer first, and then what is drawn on top.
std::tuple<float, int, int> PickOrder(const Node& node, float distance) {
    const Ref<Renderer> renderer = node.TryGet<Renderer>();
    // Negated, so that layer 2 sorts before layer 1. A node with no renderer counts as layer 0,
    // order 0.
    return {distance, renderer ? -renderer->layer : 0, renderer ? -renderer->order : 0};
}

CollisionWorld& World() {
    return TheService<CollisionWorld>();
}

}  // namespace

Ray Ray::ThroughScreen(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::Main();
    // With no camera nothing is seen, so nothing is hit.
    if (!camera) return {.length = -1};
    // The ray runs from the near plane to the far plane, so colliders outside the camera's depth
    // are not hit.
    return {.origin = camera->ScreenToWorld(screenPoint, camera->nearPlane),
            .length = camera->farPlane - camera->nearPlane};
}

Ref<Node> Physics::Pick(Vec2 screenPoint) {
    const auto hit = Raycast(Ray::ThroughScreen(screenPoint));
    return hit ? hit->node : nullptr;
}

std::optional<RayHit> Physics::Raycast(const Ray& ray) {
    const std::vector<RayHit> hits = RaycastAll(ray);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray) {
    // With a direction of length 1, distances along the ray and `ray.length` are both in world
    // units.
    const Vec3 direction = glm::normalize(ray.direction);
    std::vector<RayHit> hits;
    for (const Ref<BoxCollider>& collider : World().Live<BoxCollider>()) {
        const std::optional<float> distance = collider->WorldBox().Hit(ray.origin, direction);
        // The length of -1 that ThroughScreen gives without a camera turns down any distance from
        // 0 up.
        if (!distance || *distance > ray.length) continue;
        hits.push_back({collider, collider->node, ray.origin + direction * *distance, *distance});
    }
    // On a full tie the stable sort leaves the latest made collider first, as Live returned them.
    std::ranges::stable_sort(hits, {}, [](const RayHit& hit) { return PickOrder(*hit.node, hit.distance); });
    return hits;
}

std::vector<Ref<BoxCollider>> Physics::OverlapBox(const Bounds& box) {
    // The extents are made positive, so a box whose min and max are swapped still works.
    return World().Overlapping(Box{box.Center(), glm::abs(box.Extents())});
}

std::vector<Ref<BoxCollider>> Physics::OverlapSphere(Vec3 center, float radius) {
    auto found = World().Overlapping(Box{center, Vec3(radius)});
    // The first query used the cube around the sphere, whose corners reach too far: at radius 10
    // they are 17.3 from the center.
    std::erase_if(found, [&](const auto& collider) { return collider->WorldBox().DistanceTo(center) > radius; });
    return found;
}

Ref<Node> Physics2D::Pick(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::Main();
    const Ref<Collider2D> collider = camera ? OverlapPoint(camera->ScreenToWorld(screenPoint)) : nullptr;
    return collider ? collider->node : nullptr;
}

Ref<Collider2D> Physics2D::OverlapPoint(Vec2 point) {
    const auto found = OverlapPointAll(point);
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<Collider2D>> Physics2D::OverlapPointAll(Vec2 point) {
    auto found = OverlapCircle(point, 0);
    // A point shares no area with anything, so the order by overlap says nothing here, and depth
    // decides instead.
    std::ranges::stable_sort(found, {}, [](const Ref<Collider2D>& collider) {
        return PickOrder(*collider->node, collider->node->Position().z);
    });
    return found;
}

std::vector<Ref<Collider2D>> Physics2D::OverlapRect(const Rect& rect) {
    return World().Overlapping(Outline::Of(rect));
}

std::vector<Ref<Collider2D>> Physics2D::OverlapCircle(Vec2 center, float radius) {
    return World().Overlapping(Outline::Circle(center, radius));
}

}  // namespace quimbor
