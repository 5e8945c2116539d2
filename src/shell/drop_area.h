#pragma once

#include "shell/road_wheel.h"

namespace quimbor {

// The place on the wheel's rim that chooses the road: it tells the wheel of each new seat that enters its collider.
class CarouselLogic : public Component {
public:
    Ref<Node> currentSeatInZone;
    // The seats near the drop area, looked for again every timeForNearCheck seconds.
    std::vector<Ref<BoxCollider>> objectsNearDrop;
    float timeForNearCheck = 0.3f;

    void Declare(Schema& schema) override {
        schema.Field("carousel", loaderReference);
        schema.Field("timeForNearCheck", timeForNearCheck);
    }

private:
    void Start() override;
    void Update() override;
    void CheckDropArea();
    void OnEnter(Ref<Node> object);

    Ref<ActivitiesLoader> loaderReference;
    float countdown = -1;
};

}  // namespace quimbor
