/*
 * Keeps started routines in a list and resumes those that are due. Start runs a routine to its
 * first wait at once, ResumeDue carries it on, and Sweep drops entries that are no longer live.
 */
#include "engine/routines/scheduler.h"

#include <utility>

#include "engine/routines/routine_state.h"
#include "engine/scene/component.h"

namespace quimbor {

using Status = RoutineState::Status;

bool Scheduler::Entry::Live() const {
    return owner && state->status == Status::Running && state->run == run && !state->ObjectGone();
}

void Scheduler::Start(Component& owner, const RoutineHandle& routine) {
    if (!routine || routine.Running() || routine.Finished()) return;
    // Stopped in run 1 and started again before a Sweep, a routine has two entries; the new number
    // leaves just the one of run 2 live, so it is not resumed twice.
    const Entry entry{&owner, routine._state, ++routine._state->run};
    entry.state->status = Status::Running;
    _entries.push_back(entry);
    Guarded(&owner, [&] { Resume(entry); });
}

void Scheduler::StopAll(const Component& owner) {
    for (const Entry& entry : _entries) {
        if (entry.owner.OrNull() == &owner && entry.Live()) entry.state->status = Status::Stopped;
    }
}

void Scheduler::ResumeDue(const std::function<bool(const Component&)>& mayRun) {
    for (size_t i = 0, count = _entries.size(); i < count; ++i) {
        if (!_entries[i].Live() || !mayRun(*_entries[i].owner)) continue;
        // A copy, because the routine may start others and so move the list.
        const Entry entry = _entries[i];
        const bool ok = Guarded(entry.owner.OrNull(), [&] {
            if (entry.state->Due()) Resume(entry);
        });
        // Due can throw while the frame is still suspended; without this the routine would stay
        // live and be tried again.
        if (!ok) entry.state->status = Status::Finished;
    }
}

void Scheduler::Sweep() {
    // Freed only once the list is in order again: a routine's locals may start another as they go.
    std::vector<Entry> ended;
    std::erase_if(_entries, [&](const Entry& entry) {
        if (entry.Live()) return false;
        // The status is still Running here if the owner or the routine's object is gone. An entry
        // of an older run must not stop the newer one.
        if (entry.state->run == entry.run) RoutineHandle(entry.state).Stop();
        ended.push_back(entry);
        return true;
    });
}

void Scheduler::Resume(const Entry& entry) {
    RoutineHandle(entry.state).Step();
}

}  // namespace quimbor
