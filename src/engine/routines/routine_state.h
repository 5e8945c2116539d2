#pragma once

#include <cstdint>

#include "engine/routines/routine.h"

namespace quimbor {

// One routine's frame and what it waits for, shared by its handles and the scheduler.
struct RoutineState {
    enum class Status { Made, Nested, Running, Stopped, Finished };

    explicit RoutineState(std::coroutine_handle<RoutinePromise> frame) : frame(frame) {}
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    ~RoutineState() { frame.destroy(); }

    bool Due() const;
    // Runs to the next wait. What the routine throws is left in `error`.
    void Resume();
    bool ObjectGone() const { return frame.promise()._isMember && !frame.promise()._self; }

    std::coroutine_handle<RoutinePromise> frame;
    Status status = Status::Made;
    bool executing = false;
    // Counts starts, so that the scheduler can tell an entry left over from before a stop.
    int run = 0;
    std::exception_ptr error;

    std::shared_ptr<RoutineState> inner;
    int64_t waitingSince = 0;
    double wakeTime = 0;
    Wait wait;
};

}  // namespace quimbor
