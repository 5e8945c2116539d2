#pragma once

#include "engine/scene/prefab.h"

namespace quimbor {

// A background load of an object template. It ends in a later step than it starts, so that a loading screen is drawn
// first: `PrefabRef prefab = co_await PrefabLoad(key);`.
class PrefabLoad {
public:
    explicit PrefabLoad(std::string key) : _key(std::move(key)) {}

    bool Done() const { return Time::Frame() > _startFrame; }
    float Progress() const { return Done() ? 1 : 0; }
    // Throws when the template is missing or corrupt.
    PrefabRef Result() const { return Assets::Load<Prefab>(_key); }

    bool await_ready() const { return Done(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) const {
        waiting.promise().WaitFor(NextFrame());
    }
    PrefabRef await_resume() const { return Result(); }

private:
    std::string _key;
    int64_t _startFrame = Time::Frame();
};

}  // namespace quimbor
