#pragma once

#include "engine/collision/collider.h"

namespace quimbor::Utils {

// In screen pixels.
Vec2 mousePosition();
// Whether the pointer is over the node's own rectangle, pressed or not.
bool IsInsideRectTransform(Ref<Node> node);
// True in the frame in which a press that began on the collider ends on it. Ask every frame.
bool InputTouched(Ref<Collider> element);
// The share of the screen under an on-screen keyboard, which is never opened over the game.
inline float GetKeyboardHeightRatio() {
    return 0;
}

inline Rect Bounds2D(const Bounds& bounds) {
    return bounds.Flat();
}
inline Rect Bounds2D(Ref<Collider> collider) {
    return collider->WorldBounds().Flat();
}
// Each must be a box or a circle. Touching counts, and a circle ignores its node's scale.
bool Overlaps(Ref<Collider2D> first, Ref<Collider2D> other);
// Whether another 3D collider lies in a box as large as the node's own, around the node.
bool GameObjectOverlapsAnother(Ref<Node> target);

}  // namespace quimbor::Utils
