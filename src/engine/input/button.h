#pragma once

#include "engine/scene/component.h"

namespace quimbor {

// Acts when a press that began on its node's BoxCollider ends there; it adds a fitting collider if there is none. Its
// switch is SetEnabled. Only an enabled button shields the buttons behind it: other colliders do not.
//
//     Button: {message: OnCardPressed}
class Button : public Component {
public:
    std::string message;
    // When none, the message goes to the nearest node that receives it, from this one upward.
    Ref<Node> target;
    // What a receiver that takes a node is given. When none, the button's own node.
    Ref<Node> origin;
    // Called before the message is sent.
    std::function<void()> onClick;
    // When set, a press at a point of the world that it refuses passes on to what lies behind.
    std::function<bool(Vec3)> takesPressAt;
    // How large it is drawn under the finger. This changes no node's scale and is no tween.
    float pressedScale = 0.93f;

    void Declare(Schema& schema) override;

    // The button that a press at that screen point would reach now, or none.
    static Ref<Button> At(Vec2 screenPoint);
    // Whether the pointer is down on it.
    bool Held() const { return _held; }

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    friend class ButtonPresses;

    void SetHeld(bool held) { _held = held; }
    void Fire();
    void LateUpdate() override;

    bool _held = false;
};

}  // namespace quimbor
