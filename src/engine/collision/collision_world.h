#pragma once

#include "engine/collision/collider.h"
#include "engine/collision/shapes.h"
#include "engine/engine.h"

namespace quimbor {

// Every collider, and the contacts of those that listen for triggers. It is the engine's own: game code uses Physics.
class CollisionWorld : public Service {
public:
    void OnPhase(Phase phase) override;

    void Add(Collider& collider) { _entries.push_back({&collider}); }

    // Those of that type that are switched on, the latest made first.
    template <class T>
    std::vector<Ref<T>> Live() const {
        std::vector<Ref<T>> live;
        for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
            T* collider = dynamic_cast<T*>(entry->collider.OrNull());
            if (collider && collider->ActiveAndEnabled()) live.push_back(collider);
        }
        return live;
    }

    // The largest overlap first, without the colliders of the node `except`.
    std::vector<Ref<BoxCollider>> Overlapping(const Box& box, Ref<Node> except = nullptr) const;
    std::vector<Ref<Collider2D>> Overlapping(const Outline& outline, Ref<Node> except = nullptr) const;

private:
    struct Entry {
        Ref<Collider> collider;
        std::vector<Ref<Collider>> contacts;
    };

    std::vector<Entry> _entries;
};

}  // namespace quimbor
