/*
 * Keeps a list of callbacks and runs them when the component is disabled.
 */
#include "core/tween/life_time_observer.h"

#include <algorithm>
#include <utility>

namespace quimbor {

QUIMBOR_COMPONENT(LifeTimeObserver);

void LifeTimeObserver::AddObserver(const void* owner, std::function<void()> Trigger) {
    _triggers.push_back({owner, std::move(Trigger)});
}

void LifeTimeObserver::RemoveTrigger(const void* owner) {
    const auto registration = std::ranges::find(_triggers, owner, &Registration::owner);
    if (registration != _triggers.end()) _triggers.erase(registration);
}

void LifeTimeObserver::DisposeAllTweens() {
    // The list is emptied first, because a tween's trigger calls RemoveTrigger, which would
    // otherwise erase from it during the loop.
    for (const Registration& registration : std::exchange(_triggers, {})) registration.trigger();
}

}  // namespace quimbor
