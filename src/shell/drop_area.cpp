/*
 * Hands the wheel each seat newly come into the trigger, and on a timer of its own gathers the
 * seats nearby.
 */
#include "shell/drop_area.h"

#include "engine/collision/physics.h"

namespace quimbor {

QUIMBOR_COMPONENT(CarouselLogic);

void CarouselLogic::Start() {
    node->Get<BoxCollider>()->onTriggerEnter = [this](Ref<Collider> other) { OnEnter(other->node); };
    // A negative countdown lets the check below run at once.
    countdown = -1;
    CheckDropArea();
}

void CarouselLogic::Update() {
    countdown -= Time::Delta();
    CheckDropArea();
}

void CarouselLogic::CheckDropArea() {
    if (countdown >= 0) return;
    objectsNearDrop.clear();
    for (const Ref<BoxCollider>& near : Physics::OverlapSphere(node->Position(), 10)) {
        if (near->node->name.starts_with("Seat")) objectsNearDrop.push_back(near);
    }
    countdown = timeForNearCheck;
}

void CarouselLogic::OnEnter(Ref<Node> object) {
    // Activity buttons also pass here, scrolling behind the wheel.
    if (!object->name.starts_with("Seat") || object == currentSeatInZone) return;
    // The new seat is recorded in any case, but the wheel hears of it only if another was recorded
    // before. ActivitiesLoader::LoadLastRoad records the opening seat, so the next different one
    // is reported.
    if (std::exchange(currentSeatInZone, object)) loaderReference->OnSeatEntered(object);
}

}  // namespace quimbor
