#pragma once

#include <cstdint>
#include <string>

#include "engine/routines/routine.h"

namespace quimbor {

// One routine's frame and what it waits for, shared by its handles and the scheduler.
struct RoutineState {
    enum class Status { Made, Nested, Running, Stopped, Finished };

    RoutineState(std::coroutine_handle<> frame, RoutinePromise& promise) : frame(frame), promise(promise) {}
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    ~RoutineState() { frame.destroy(); }

    // Throws when what it waits for belongs to an object that has been destroyed.
    bool Due() const;
    // Runs to the next wait. What the routine throws is left in `error`.
    void Resume();
    bool ObjectGone() const { return promise._isMember && !promise._self; }

    std::coroutine_handle<> frame;
    RoutinePromise& promise;
    Status status = Status::Made;
    bool executing = false;
    // Counts starts, so that the scheduler can tell an entry left over from before a stop.
    int run = 0;
    std::exception_ptr error;

    std::shared_ptr<RoutineState> inner;
    // Whose routine `inner` is, when it is another object's: by the time that object is gone, it cannot be asked.
    std::string innerOwner;
    int64_t waitingSince = 0;
    double wakeTime = 0;
    Wait wait;
};

}  // namespace quimbor
