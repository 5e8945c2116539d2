#pragma once

#include "shell/road_wheel.h"

namespace quimbor {

// The place on the wheel's rim that chooses the road: it tells the wheel of each new seat that enters its collider.
class CarouselLogic : public Component {
public:
    Ref<Node> currentSeatInZone;

    void Declare(Schema& schema) override { schema.Field("carousel", loaderReference); }

private:
    void Start() override;
    void OnEnter(Ref<Node> object);

    Ref<ActivitiesLoader> loaderReference;
};

}  // namespace quimbor
