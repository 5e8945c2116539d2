#pragma once

#include <vector>

#include "engine/routines/routine.h"

namespace quimbor {

// The running routines, in the order in which they were started.
class Scheduler {
public:
    void Start(Component& owner, const RoutineHandle& routine);
    void StopAll(const Component& owner);
    // Resumes each routine whose wait is over and whose owner `mayRun`.
    void ResumeDue(const std::function<bool(const Component&)>& mayRun);
    // Lets go of the routines that ended or were stopped.
    void Sweep();

private:
    struct Entry {
        Ref<Component> owner;
        std::shared_ptr<RoutineState> state;
        int run = 0;

        bool Live() const;
    };

    static void Resume(const Entry& entry);

    std::vector<Entry> _entries;
};

}  // namespace quimbor
