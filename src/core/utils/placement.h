#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace quimbor::Utils {

// The axes about which things are placed on a circle.
inline constexpr Vec3 kRight{1, 0, 0}, kUp{0, 1, 0}, kForward{0, 0, 1};

// Turn the object's x axis towards the target, by at most so many degrees; a negative step turns it away.
void RotateTorwards2D(Ref<Node> origin, Vec2 target, float maxDegreesDelta = 1);
void RotateTorwards2D(Ref<Node> origin, Ref<Node> target, float maxDegreesDelta);
// The step is the target's own angle.
void RotateTorwards2D(Ref<Node> origin, Ref<Node> target);
// Points the object's z axis straight away from the other.
void LookAway(Ref<Node> whoStaringAway, Ref<Node> stareAwayFrom);

// Puts the object on a circle in its parent's space. It keeps its place along the axis.
void SetGameObjectAround(Vec3 point, Vec3 aroundAxis, float radius, float atDegrees, Ref<Node> object);
// Spreads the objects evenly over such a circle, at 0 along the axis.
void ArrangeAround(Vec3 point, Vec3 aroundAxis, float radius, float startRadians,
                   const std::vector<Ref<Node>>& objects);

// The vector with one coordinate changed.
inline Vec3 SetX(Vec3 obj, float NewX) {
    obj.x = NewX;
    return obj;
}
inline Vec3 SetY(Vec3 obj, float NewY) {
    obj.y = NewY;
    return obj;
}

// Set one coordinate of the world position, or add to it.
void X(Ref<Node> node, float x);
void Y(Ref<Node> node, float y);
void Z(Ref<Node> node, float z);
void AddX(Ref<Node> node, float offset);
void AddY(Ref<Node> node, float offset);
void AddZ(Ref<Node> node, float offset);
void AddVec3(Ref<Node> node, Vec3 offset);

// The same in the parent's space.
void LocalX(Ref<Node> node, float x);
void LocalY(Ref<Node> node, float y);
inline void SetLocalY(Ref<Node> node, float y) {
    LocalY(node, y);
}
void LocalZ(Ref<Node> node, float z);
void AddLocalX(Ref<Node> node, float offset);
void AddLocalY(Ref<Node> node, float offset);
void AddLocalZ(Ref<Node> node, float offset);
void AddLocalVec3(Ref<Node> node, Vec3 offset);

}  // namespace quimbor::Utils
