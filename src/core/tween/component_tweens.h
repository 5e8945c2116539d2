#pragma once

#include "core/tween/easer.h"
#include "engine/scene/component.h"

namespace quimbor {

// Moves its node between two points of the world, when it is enabled or on request.
class TransformTween : public Component {
public:
    float duration = 1;
    float delay = 0;
    Vec3 initial{0};
    Vec3 final{0};
    EasingTypes easing = EasingTypes::Linear;
    bool runOnEnable = true;

    void Declare(Schema& schema) override;
    void Do() { Move(initial, final); }
    void DoBackwards() { Move(final, initial); }

private:
    void OnEnable() override;
    void Move(Vec3 from, Vec3 to);
};

// Fades a colour of its node each time it is enabled.
class ColorTween : public Component {
public:
    float duration = 1;
    float delay = 0;
    Color initial;
    Color final;

    void Declare(Schema& schema) override;

private:
    void OnEnable() override;
    virtual Color& Subject() = 0;
};

// The colour is that of the node's sprite.
class SpriteRendererTween : public ColorTween {
    Color& Subject() override;
};

// The colour is that of the node's text.
class TMPTween : public ColorTween {
    Color& Subject() override;
};

}  // namespace quimbor
