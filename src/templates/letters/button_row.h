#pragma once

#include "engine/input/button.h"

namespace quimbor {

// Its children are buttons that fan out from its origin to their places in the scene, and fold back.
class ButtonRow : public Component {
public:
    static constexpr float kSeconds = 1;

    // The buttons in use: all, unless Keep has dropped the last ones.
    const std::vector<Ref<Node>>& Buttons() const { return _buttons; }
    void Keep(size_t count);

    // The last button's arrival is reported.
    void Show(bool show, std::function<void()> onCompleted = {});
    void HideAtOnce();
    void Enable(bool enable);
    // The listener is given the button's index.
    void OnClick(const std::function<void(size_t)>& listener);

private:
    void OnCreate() override;

    std::vector<Ref<Node>> _buttons;
    std::vector<Vec2> _places;
};

}  // namespace quimbor
