/*
 * Runs coroutines from wait to wait. Awaiting goes through WaitFor, which stores a wait or an
 * inner routine in the state; Due later tests it, and Resume carries on from there. An exception
 * stays in the state until Step or await_resume throws it on.
 */
#include "engine/routines/routine.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/clock.h"
#include "engine/routines/routine_state.h"

namespace quimbor {
namespace {

using Status = RoutineState::Status;

double ClockOf(const Wait& wait) {
    return wait.realTime ? Time::RealNow() : Time::Now();
}

}  // namespace

bool RoutineState::Due() const {
    if (ObjectGone()) return false;
    if (inner && inner->ObjectGone()) {
        throw std::logic_error("waited for a routine of " + (innerOwner.empty() ? "an object" : innerOwner) +
                               ", which was destroyed");
    }
    // The scheduler has no entry for a nested routine, so its wait is tested through the outer
    // one. While an inner routine is stopped it is neither nested nor finished, and the outer one
    // is not due.
    if (inner) return inner->status == Status::Nested ? inner->Due() : inner->status == Status::Finished;
    // Even a wait of no length takes a frame: one begun in frame 10 is not due before frame 11.
    if (Time::Frame() == waitingSince) return false;
    return wait.condition ? wait.condition() : Time::HasReached(wakeTime, ClockOf(wait));
}

void RoutineState::Resume() {
    if (executing || frame.done() || ObjectGone()) return;
    executing = true;
    if (inner && inner->status == Status::Nested) inner->Resume();
    // When the inner routine has just finished, the outer one goes on in the same call. The old
    // wait is cleared first, as the frame may set a new one while it runs.
    if (!inner || inner->status == Status::Finished) {
        inner.reset();
        wait = {};
        frame.resume();
    }
    executing = false;
    if (frame.done()) status = Status::Finished;
}

bool RoutineHandle::Running() const {
    return _state && (_state->status == Status::Running || _state->status == Status::Nested);
}

bool RoutineHandle::Finished() const {
    return _state && _state->status == Status::Finished;
}

void RoutineHandle::Stop() const {
    if (Running()) _state->status = Status::Stopped;
}

bool RoutineHandle::Step() const {
    // The copy keeps the state alive if the routine clears the handle it is stepped through.
    const auto state = _state;
    if (!state) return false;
    state->Resume();
    if (state->error) std::rethrow_exception(std::exchange(state->error, {}));
    return state->status != Status::Finished;
}

bool RoutineHandle::await_ready() const {
    const auto state = _state;
    if (!state) return true;
    if (state->status == Status::Made) {
        state->status = Status::Nested;
        state->Resume();
    }
    return state->status == Status::Finished;
}

void RoutineHandle::await_resume() const {
    if (_state && _state->error) std::rethrow_exception(std::exchange(_state->error, {}));
}

Wait WhenAll(std::vector<RoutineHandle> started) {
    return Until([started = std::move(started)] {
        return std::ranges::all_of(started,
                                   [](const RoutineHandle& routine) { return !routine || routine.Finished(); });
    });
}

void ThrowNoValue() {
    throw std::logic_error("the awaited routine was cut short and gave no value");
}

std::shared_ptr<RoutineState> RoutinePromise::MakeState(std::coroutine_handle<> frame) {
    auto state = std::make_shared<RoutineState>(frame, *this);
    // A plain pointer, because the state owns the frame that holds this promise; a shared one
    // would keep both alive for ever.
    _state = state.get();
    return state;
}

void RoutinePromise::unhandled_exception() {
    _state->error = std::current_exception();
}

void RoutinePromise::WaitFor(Wait wait) {
    _state->waitingSince = Time::Frame();
    // Seconds(2) awaited at 10 wakes at 12.
    _state->wakeTime = ClockOf(wait) + wait.seconds;
    _state->wait = std::move(wait);
}

void RoutinePromise::WaitFor(const RoutineHandle& other) {
    _state->inner = other._state;
    const RoutinePromise& awaited = other._state->promise;
    _state->innerOwner = awaited._isMember && awaited._self && awaited._self != _self ? awaited._self->Describe() : "";
}

}  // namespace quimbor
