#include "shell/drop_area.h"

namespace quimbor {

QUIMBOR_COMPONENT(CarouselLogic);

void CarouselLogic::Start() {
    node->Get<BoxCollider>()->onTriggerEnter = [this](Ref<Collider> other) { OnEnter(other->node); };
}

void CarouselLogic::OnEnter(Ref<Node> object) {
    // Activity buttons also pass here, scrolling behind the wheel.
    if (!object->name.starts_with("Seat") || object == currentSeatInZone) return;
    if (std::exchange(currentSeatInZone, object)) loaderReference->OnSeatEntered(object);
}

}  // namespace quimbor
