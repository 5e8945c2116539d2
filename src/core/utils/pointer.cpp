/*
 * Answers where the pointer is and what it or a collider touches at the moment of the call. The
 * pointer tests check points against a rectangle. Overlaps sorts each collider into box or circle
 * through RadiusOf, and the two results choose the test for that pair.
 */
#include "core/utils/pointer.h"

#include "core/input_b.h"
#include "engine/collision/physics.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"

namespace quimbor::Utils {
namespace {

// None for a box.
std::optional<float> RadiusOf(const Collider2D& collider) {
    if (const auto* circle = dynamic_cast<const CircleCollider2D*>(&collider)) return circle->radius;
    if (dynamic_cast<const BoxCollider2D*>(&collider)) return std::nullopt;
    throw std::invalid_argument(collider.node->Path() + " has neither a box nor a circle");
}

bool BoxMeetsCircle(Ref<Collider2D> box, Vec2 center, float radius) {
    const Rect bounds = Bounds2D(box);
    const Rect own = Rect::Around(bounds.Center(), box->node->Get<BoxCollider2D>()->size.value_or(bounds.Size()));
    // Clamping the centre to the rectangle gives the rectangle's nearest point. For one from (0,
    // 0) to (4, 2) and a centre at (6, 1) that is (4, 1), so a radius of 2 just touches.
    return glm::distance(center, glm::clamp(center, own.min, own.max)) <= radius;
}

}  // namespace

Vec2 mousePosition() {
    return Input::Position();
}

bool IsInsideRectTransform(Ref<Node> node) {
    const Vec3 point(Input::WorldPosition(), node->Position().z);
    return node->Get<Renderer>()->LocalRect().Contains(node->ToLocal(point));
}

bool InputTouched(Ref<Collider> element) {
    InputB::Stamp();
    const Rect area = Bounds2D(element);
    // The press has to begin and end inside, so one dragged in or out does not count.
    return InputB::WasTouchedUp && area.Contains(InputB::WorldTouchInside) && area.Contains(InputB::TouchDownPosition);
}

bool Overlaps(Ref<Collider2D> first, Ref<Collider2D> other) {
    const std::optional<float> firstRadius = RadiusOf(*first), otherRadius = RadiusOf(*other);
    const Bounds a = first->WorldBounds(), b = other->WorldBounds();
    if (firstRadius && otherRadius) return glm::distance(a.Center(), b.Center()) <= *firstRadius + *otherRadius;
    if (firstRadius) return BoxMeetsCircle(other, a.Center(), *firstRadius);
    if (otherRadius) return BoxMeetsCircle(first, b.Center(), *otherRadius);
    return a.Flat().Overlaps(b.Flat());
}

bool GameObjectOverlapsAnother(Ref<Node> target) {
    const Vec3 size = target->Get<BoxCollider>()->WorldBounds().Size();
    // The node's own collider is expected among the finds, so a single find does not count as
    // another.
    return Physics::OverlapBox(Bounds::Around(target->Position(), size)).size() > 1;
}

}  // namespace quimbor::Utils
