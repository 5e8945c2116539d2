#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace quimbor {

// A few threads for work that must never hold up a frame. Unlike std::async's, a future of the pool may be let go of
// while its task runs: nobody waits for it. Tasks that have not begun when the pool is destroyed never run.
class WorkerPool {
public:
    explicit WorkerPool(int threads);
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool();

    template <class Task>
    std::shared_future<std::invoke_result_t<Task>> Run(Task task) {
        auto packaged = std::make_shared<std::packaged_task<std::invoke_result_t<Task>()>>(std::move(task));
        std::shared_future<std::invoke_result_t<Task>> result = packaged->get_future().share();
        Post([packaged] { (*packaged)(); });
        return result;
    }

    // The engine's, of two threads, for decoding sounds.
    static WorkerPool& Decoding();

private:
    void Post(std::function<void()> task);
    void Work();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _tasks;
    bool _closing = false;
    std::vector<std::jthread> _threads;
};

}  // namespace quimbor
