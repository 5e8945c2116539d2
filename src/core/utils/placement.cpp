/*
 * Turns and places nodes, in world space or in their parent's. The 2D turning functions work out
 * the wanted rotation and go at most one step towards it, so a caller repeats the call to finish a
 * turn. The circle functions share OnCircle and write localPosition, so their centre is a point in
 * the parent's space. World setters go through SetPosition, local ones change localPosition
 * directly.
 */
#include "core/utils/placement.h"

#include <algorithm>
#include <numbers>

#include "core/utils/numbers.h"

namespace quimbor::Utils {
namespace {

// The axis is matched exactly: whatever is not kForward or kRight, even a longer or reversed one,
// is taken as kUp. Angle 0 lies towards +x, but about kRight it lies towards +z.
Vec3 OnCircle(Vec3 center, Vec3 axis, float radius, float radians, Vec3 alongAxis) {
    const Vec2 offset = AngularPositon(0, 0, radians, radius);
    if (axis == kForward) return {center.x + offset.x, center.y + offset.y, alongAxis.z};
    if (axis == kRight) return {alongAxis.x, center.y + offset.y, center.z + offset.x};
    return {center.x + offset.x, alongAxis.y, center.z + offset.y};
}

Quat TurnedTowards(Quat from, Quat to, float mostDegrees) {
    Quat turn = to * glm::inverse(from);
    if (turn.w < 0) turn = -turn;  // the short way round
    const Vec3 axis(turn.x, turn.y, turn.z);
    // w is the cosine of half the angle and the length of `axis` its sine. As w is no longer
    // negative, the result is from 0 to 180.
    const float degrees = glm::degrees(2 * std::atan2(glm::length(axis), turn.w));
    // So small an angle returns the target itself, since a zero axis could not be normalised. With
    // 90 degrees to go, a step of 30 leaves 60 and a step of -30 leaves 120.
    if (degrees <= std::max(mostDegrees, 0.001f)) return to;
    return glm::normalize(glm::angleAxis(glm::radians(mostDegrees), glm::normalize(axis)) * from);
}

void SetCoordinate(Ref<Node> node, int axis, float value) {
    Vec3 position = node->Position();
    position[axis] = value;
    node->SetPosition(position);
}

}  // namespace

void RotateTorwards2D(Ref<Node> origin, Vec2 target, float maxDegreesDelta) {
    const Quat facing = FromEuler({0, 0, DegreesTorwards(origin->Position(), target)});
    origin->SetRotation(TurnedTowards(origin->Rotation(), facing, maxDegreesDelta));
}

void RotateTorwards2D(Ref<Node> origin, Ref<Node> target, float maxDegreesDelta) {
    RotateTorwards2D(origin, target->Position(), maxDegreesDelta);
}

void RotateTorwards2D(Ref<Node> origin, Ref<Node> target) {
    RotateTorwards2D(origin, target, DegreesTorwards(origin->Position(), target->Position()));
}

void LookAway(Ref<Node> whoStaringAway, Ref<Node> stareAwayFrom) {
    const Vec3 away = whoStaringAway->Position() - stareAwayFrom->Position();
    // Two nodes at one point give no direction to normalise, so the rotation stays as it is.
    if (away != Vec3(0)) whoStaringAway->SetRotation(glm::quatLookAtLH(glm::normalize(away), kUp));
}

void SetGameObjectAround(Vec3 point, Vec3 aroundAxis, float radius, float atDegrees, Ref<Node> object) {
    object->localPosition = OnCircle(point, aroundAxis, radius, glm::radians(atDegrees), object->localPosition);
}

void ArrangeAround(Vec3 point, Vec3 aroundAxis, float radius, float startRadians,
                   const std::vector<Ref<Node>>& objects) {
    for (const Ref<Node>& object : objects) {
        const auto place = std::ranges::find(objects, object) - objects.begin();
        // `place` is multiplied as a float before the division, so no whole-number division cuts
        // it to 0. Four objects stand 0, 90, 180 and 270 degrees on from the start.
        const float radians = startRadians + 2 * std::numbers::pi_v<float> * place / objects.size();
        object->localPosition = OnCircle(point, aroundAxis, radius, radians, Vec3(0));
    }
}

void X(Ref<Node> node, float x) {
    node->SetPosition(SetX(node->Position(), x));
}

void Y(Ref<Node> node, float y) {
    node->SetPosition(SetY(node->Position(), y));
}

void Z(Ref<Node> node, float z) {
    SetCoordinate(node, 2, z);
}

void AddX(Ref<Node> node, float offset) {
    AddVec3(node, kRight * offset);
}

void AddY(Ref<Node> node, float offset) {
    AddVec3(node, kUp * offset);
}

void AddZ(Ref<Node> node, float offset) {
    AddVec3(node, kForward * offset);
}

void AddVec3(Ref<Node> node, Vec3 offset) {
    node->SetPosition(node->Position() + offset);
}

void LocalX(Ref<Node> node, float x) {
    node->localPosition.x = x;
}

void LocalY(Ref<Node> node, float y) {
    node->localPosition.y = y;
}

void LocalZ(Ref<Node> node, float z) {
    node->localPosition.z = z;
}

void AddLocalX(Ref<Node> node, float offset) {
    AddLocalVec3(node, kRight * offset);
}

void AddLocalY(Ref<Node> node, float offset) {
    AddLocalVec3(node, kUp * offset);
}

void AddLocalZ(Ref<Node> node, float offset) {
    AddLocalVec3(node, kForward * offset);
}

void AddLocalVec3(Ref<Node> node, Vec3 offset) {
    node->localPosition += offset;
}

}  // namespace quimbor::Utils
