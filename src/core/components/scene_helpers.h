#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace quimbor {

// Holds one action and runs it on the message "Callback". Disabling it drops the action.
class CallBackComponent : public Component {
public:
    std::function<void()> action;

    void Callback();
    void Declare(Schema& schema) override;

private:
    void OnDisable() override { action = nullptr; }
};

// Keeps the camera on its node as wide as the design screen, whatever the screen's shape.
class AdjustResolution : public Component {
public:
    // Which part of the view stays in place: 1 its top edge, -1 its bottom edge, 0 its centre.
    int posAdjust = 0;

    bool Adjusting() const { return _home.has_value(); }
    void Declare(Schema& schema) override;

private:
    void Start() override { _home = node->Position(); }
    void Update() override;

    std::optional<Vec3> _home;
};

// Logs each press that lands on the scene's "CanvasSprite", taken as centred on the origin.
class CanvasController : public Component {
    void Start() override;
    void Update() override;

    Rect _canvasRect;
};

namespace BaseKVTM {

// Lets presses pass through the clear parts of its node's button.
class AlphaThresholdSwitcher : public Component {
public:
    // The least alpha that takes a press. Only 0.1 to 0.9 has any effect.
    float alphaThreshold = 0.1f;

    void Declare(Schema& schema) override;

private:
    void Start() override;
};

}  // namespace BaseKVTM

using BaseKVTM::AlphaThresholdSwitcher;

}  // namespace quimbor
