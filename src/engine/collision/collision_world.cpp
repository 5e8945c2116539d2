/*
 * Finds overlaps by testing each live collider in turn, and in the trigger phase tells listeners
 * what they began or ceased to touch. Each entry keeps the contacts of the last check, and the
 * events are the difference between that list and the new one. Both queries filter the result of
 * Live and sort what is left.
 */
#include "engine/collision/collision_world.h"

#include <utility>

namespace quimbor {
namespace {

using Colliders = std::vector<Ref<Collider>>;

template <class T>
void SortByOverlap(std::vector<Ref<T>>& colliders, const Rect& rect) {
    // The sort is stable, so equal overlaps keep the order of Live. The area is that of the
    // upright bounds, not of the exact shapes: 3 wide and 2 high counts as 6.
    std::ranges::stable_sort(colliders, std::greater(), [&](const Ref<T>& collider) {
        const Rect other = collider->WorldBounds().Flat();
        const Vec2 shared = glm::min(rect.max, other.max) - glm::max(rect.min, other.min);
        return shared.x * shared.y;
    });
}

// Tells the listener of each collider that is in `some` but not in `others`. The listener is a copy: it may replace
// itself.
void Report(Collider& collider, std::function<void(Ref<Collider>)> listener, const Colliders& some,
            const Colliders& others) {
    for (const Ref<Collider>& other : some) {
        // `other` is tested anew each time, since an earlier listener may have destroyed it.
        if (!listener || !other || std::ranges::count(others, other) > 0) continue;
        Guarded(&collider, [&] { listener(other); });
    }
}

}  // namespace

void CollisionWorld::OnPhase(Phase phase) {
    if (phase != Phase::Triggers) return;
    std::erase_if(_entries, [](const Entry& entry) { return !entry.collider; });
    // By index: a listener may make more colliders.
    for (size_t i = 0; i < _entries.size(); ++i) {
        Collider& collider = *_entries[i].collider;
        const bool listens = collider.ActiveAndEnabled() && (collider.onTriggerEnter || collider.onTriggerExit);
        // A collider that was switched off but still has contacts goes on with an empty `now`, so
        // its exits are reported once.
        if (!listens && _entries[i].contacts.empty()) continue;
        const Colliders now = listens ? collider.Touching() : Colliders();
        // The new contacts are stored before any listener runs, because a listener that makes
        // colliders may move the entries in memory.
        const Colliders before = std::exchange(_entries[i].contacts, now);
        Report(collider, collider.onTriggerExit, before, now);
        Report(collider, collider.onTriggerEnter, now, before);
    }
}

std::vector<Ref<BoxCollider>> CollisionWorld::Overlapping(const Box& box, Ref<Node> except) const {
    auto found = Live<BoxCollider>();
    std::erase_if(found, [&](const auto& other) { return other->node == except || !box.Overlaps(other->WorldBox()); });
    SortByOverlap(found, box.UprightBounds().Flat());
    return found;
}

std::vector<Ref<Collider2D>> CollisionWorld::Overlapping(const Outline& outline, Ref<Node> except) const {
    auto found = Live<Collider2D>();
    std::erase_if(found,
                  [&](const auto& other) { return other->node == except || !outline.Overlaps(other->WorldOutline()); });
    SortByOverlap(found, outline.UprightRect());
    return found;
}

}  // namespace quimbor
