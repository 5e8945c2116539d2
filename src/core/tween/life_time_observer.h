#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace quimbor {

// Tells those who asked, once, that its node was switched off or destroyed. That is how a tween ends with its target.
class LifeTimeObserver : public Component {
public:
    // `owner` only names the registration, for RemoveTrigger.
    void AddObserver(const void* owner, std::function<void()> Trigger);
    // Removes the owner's first registration.
    void RemoveTrigger(const void* owner);
    // Runs every registration in order, and forgets them.
    void DisposeAllTweens();

private:
    struct Registration {
        const void* owner;
        std::function<void()> trigger;
    };

    void OnDisable() override { DisposeAllTweens(); }

    std::vector<Registration> _triggers;
};

}  // namespace quimbor
