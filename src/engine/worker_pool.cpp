/*
 * Runs posted tasks on a fixed set of threads, which take them from the front of one queue guarded
 * by `_mutex`.
 */
#include "engine/worker_pool.h"

namespace quimbor {

WorkerPool::WorkerPool(int threads) {
    for (int i = 0; i < threads; ++i) _threads.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
    {
        const std::scoped_lock lock(_mutex);
        _closing = true;
        // Tasks not yet begun are dropped; one already running is finished.
        _tasks.clear();
    }
    _wake.notify_all();
    // Done without the lock, which each worker needs to wake and see `_closing`.
    _threads.clear();
}

WorkerPool& WorkerPool::Decoding() {
    static WorkerPool pool(2);
    return pool;
}

void WorkerPool::Post(std::function<void()> task) {
    {
        const std::scoped_lock lock(_mutex);
        _tasks.push_back(std::move(task));
    }
    _wake.notify_one();
}

void WorkerPool::Work() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _closing || !_tasks.empty(); });
            if (_closing) return;
            task = std::move(_tasks.front());
            _tasks.pop_front();
        }
        // Runs unlocked, so other workers go on and a task may itself call Post.
        task();
    }
}

}  // namespace quimbor
