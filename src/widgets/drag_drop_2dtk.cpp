/*
 * Carries one object at a time by reading the pointer on each update: a press picks up, a release
 * drops, and between them the object follows. `_target` is the whole state of the drag, and while
 * it is empty nothing moves. StartDragging can also be called or sent as a message, and the drag
 * then goes on as if the child had picked the object up.
 */
#include "widgets/drag_drop_2dtk.h"

#include <algorithm>
#include <utility>

#include "engine/collision/physics.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace quimbor {

QUIMBOR_COMPONENT(IDragDrop2dTK);

namespace {

// The object's own collider does not count. If it is the only one the list is absent; one untagged
// neighbour makes it present but empty. The colliders' order is kept, and FirstZone relies on it.
template <class Kind>
DropList ZonesAmong(const std::vector<Ref<Kind>>& colliders, Ref<Node> object) {
    DropList zones;
    for (const Ref<Kind>& collider : colliders) {
        if (collider->node == object) continue;
        if (!zones) zones.emplace();
        if (collider->node->tag == kDropZoneTag) zones->push_back(collider->node);
    }
    return zones;
}

}  // namespace

Ref<Node> FirstZone(const DropList& hits) {
    return hits && !hits->empty() ? hits->front() : nullptr;
}

bool HitsZone(const DropList& hits, Ref<Node> zone) {
    return hits && std::ranges::find(*hits, zone) != hits->end();
}

void IDragDrop2dTK::Declare(Schema& schema) {
    schema.Field("enable", enable);
    schema.Field("center", center);
    schema.Field("clone", clone);
    schema.Field("colliderType", colliderType);
    schema.Field("bounds", _bounds);
    schema.Message("StartDragging", &IDragDrop2dTK::StartDragging);
}

void IDragDrop2dTK::Update() {
    if (!enable) return;
    if (Input::Down()) PickUp();
    // The release comes after the press, so a quick tap within one update both picks up and drops,
    // and before Follow, so a dropped object is not moved again.
    if (Input::Up()) StopDragging(true);
    if (_target) Follow();
}

void IDragDrop2dTK::PickUp() {
    if (colliderType == kColliders3D) StartDragging(Physics::Pick(Input::Position()));
    if (colliderType == kColliders2D) StartDragging(Physics2D::Pick(Input::Position()));
    if (_target && OnDragStartCallback) OnDragStartCallback(_target);
}

void IDragDrop2dTK::StartDragging(Ref<Node> drag) {
    if (!drag) return;
    if (drag->tag != kDraggableTag) {
        _target = nullptr;
        return;
    }
    // With `clone` the copy is the held object, and the callbacks get the copy too.
    _target = clone ? Clone(drag) : drag;
    // An object at x 100 touched at 90 keeps an offset of 10, so a finger at 200 puts it at 210.
    _offset = Vec2(_target->Position()) - Input::WorldPosition();
    _depth = _target->Position().z;
}

void IDragDrop2dTK::StopDragging(bool executeCallback) {
    // Let go before the callback runs, so the owner already sees no target and may start another
    // drag from there.
    const Ref<Node> dropped = std::exchange(_target, nullptr);
    if (executeCallback && dropped && OnDropCallback) OnDropCallback(dropped, ZonesUnder(dropped));
}

void IDragDrop2dTK::Follow() {
    Vec2 place = Input::WorldPosition();
    if (!center) place += _offset;
    // Clamped after the offset is added, so the limits hold for the object and not for the finger.
    if (_bounds) place = glm::clamp(place, _bounds->min, _bounds->max);
    _target->SetPosition({place, _depth});
}

DropList IDragDrop2dTK::ZonesUnder(Ref<Node> object) const {
    if (colliderType == kColliders2D) return ZonesAmong(object->Get<Collider2D>()->Touching(), object);
    if (colliderType != kColliders3D) return std::vector<Ref<Node>>{};

    // The box is centred on the node's position, with the size of the collider's bounds.
    const Vec3 size = object->Get<BoxCollider>()->WorldBounds().Size();
    return ZonesAmong(Physics::OverlapBox(Bounds::Around(object->Position(), size)), object);
}

}  // namespace quimbor
