/*
 * Turns colliders' fields and their nodes' transforms into world shapes, and asks the
 * CollisionWorld what these touch. The 2D kinds supply a local outline, which Collider2D moves
 * into the world; its bounds, point test and touch query all start from there. A box with no size
 * is measured by what its node shows. The shapes are worked out at each call, so no update step is
 * needed after a node moves.
 */
#include "engine/collision/collider.h"

#include "engine/collision/collision_world.h"
#include "engine/render/renderer.h"

namespace quimbor {
namespace {

// What the node shows, in its own space.
Rect ShownRect(Node& node) {
    // The node's own renderer decides alone; children are measured only when there is none.
    if (const Ref<Renderer> own = node.TryGet<Renderer>()) return own->LocalRect();
    std::optional<Rect> all;
    for (const auto& child : node.OwnedChildren()) {
        const Rect rect = child->ActiveSelf() ? ShownRect(*child) : Rect{};
        // Hidden and empty children are left out, or they would stretch the result to their own
        // origin.
        if (rect == Rect{}) continue;
        for (const auto& edge : Outline::Of(rect).edges) {
            // Each edge starts at a corner, which goes through the child's scale, rotation and
            // position in turn. A square of side 2 turned by 45 degrees thus widens to about 2.83.
            const Vec2 corner = child->localPosition + child->localRotation * (child->localScale * Vec3(edge.from, 0));
            all = all ? Rect{glm::min(all->min, corner), glm::max(all->max, corner)} : Rect{corner, corner};
        }
    }
    return all.value_or(Rect{});
}

}  // namespace

QUIMBOR_COMPONENT(BoxCollider);
QUIMBOR_COMPONENT(BoxCollider2D);
QUIMBOR_COMPONENT(CircleCollider2D);
QUIMBOR_COMPONENT(PolygonCollider2D);

void Collider::OnCreate() {
    TheService<CollisionWorld>().Add(*this);
}

void BoxCollider::Declare(Schema& schema) {
    schema.Field("size", size);
    schema.Field("center", center);
}

Box BoxCollider::WorldBox() const {
    const Bounds local = size ? Bounds::Around(Vec3(0), *size) : Bounds::Of(ShownRect(*node));
    // Extents are half sizes and must not be negative: a half width of 5 on a node mirrored by -2
    // gives 10.
    return {.center = node->ToWorld(center + local.Center()),
            .extents = glm::abs(local.Extents() * node->WorldScale()),
            .axes = glm::mat3_cast(node->Rotation())};
}

Bounds BoxCollider::WorldBounds() const {
    return WorldBox().UprightBounds();
}

std::vector<Ref<Collider>> BoxCollider::Touching() const {
    const auto found = TheService<CollisionWorld>().Overlapping(WorldBox(), node);
    return {found.begin(), found.end()};
}

void Collider2D::Declare(Schema& schema) {
    schema.Field("offset", offset);
}

Outline Collider2D::WorldOutline() const {
    const Mat4 matrix = node->WorldMatrix();
    // The offset is added before the matrix, so it turns and scales with the node.
    const auto toWorld = [&](Vec2 point) { return Vec2(matrix * glm::vec4(point + offset, 0, 1)); };
    // The lengths of the first two columns, seen in the plane, are the scales. If either is 0, the
    // shape has collapsed and touches nothing.
    const Vec2 scale(glm::length(Vec2(matrix[0])), glm::length(Vec2(matrix[1])));
    if (scale.x == 0 || scale.y == 0) return {};

    Outline outline = LocalOutline();
    for (Outline::Edge& edge : outline.edges) edge = {toWorld(edge.from), toWorld(edge.to)};
    // A circle stays a circle under uneven scale, and the larger one wins: radius 50 at 2 by 1
    // becomes 100.
    outline.radius *= std::max(scale.x, scale.y);
    return outline;
}

Bounds Collider2D::WorldBounds() const {
    const Outline outline = WorldOutline();
    const Vec3 place = node->Position();
    // An outline without edges has no rectangle, so the bounds shrink to the node's position.
    const Rect rect = outline.edges.empty() ? Rect{place, place} : outline.UprightRect();
    return {{rect.min, place.z}, {rect.max, place.z}};
}

std::vector<Ref<Collider>> Collider2D::Touching() const {
    const auto found = TheService<CollisionWorld>().Overlapping(WorldOutline(), node);
    return {found.begin(), found.end()};
}

bool Collider2D::Contains(Vec2 worldPoint) const {
    return WorldOutline().Overlaps(Outline::Circle(worldPoint, 0));
}

void BoxCollider2D::Declare(Schema& schema) {
    Collider2D::Declare(schema);
    schema.Field("size", size);
}

Outline BoxCollider2D::LocalOutline() const {
    return Outline::Of(size ? Rect::Around(Vec2(0), *size) : ShownRect(*node));
}

void CircleCollider2D::Declare(Schema& schema) {
    Collider2D::Declare(schema);
    schema.Field("radius", radius);
}

Outline CircleCollider2D::LocalOutline() const {
    return Outline::Circle(Vec2(0), radius);
}

void PolygonCollider2D::Declare(Schema& schema) {
    Collider2D::Declare(schema);
    schema.Field("points", points);
    schema.Field("path", path);
}

Outline PolygonCollider2D::LocalOutline() const {
    return Outline::Polygon(points.empty() ? path.Points() : points);
}

}  // namespace quimbor
