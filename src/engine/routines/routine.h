#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/ref.h"

namespace quimbor {

class Component;
struct RoutineState;

// What a routine waits for. Made by NextFrame, Seconds, RealSeconds, Until and While.
struct [[nodiscard("co_await it")]] Wait {
    double seconds = 0;
    bool realTime = false;
    std::function<bool()> condition;

    bool await_ready() const { return condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        waiting.promise().WaitFor(std::move(*this));
    }
    void await_resume() const {}
};

inline Wait NextFrame() {
    return {};
}
// At least one frame. It stands still while the time scale is 0; RealSeconds does not.
inline Wait Seconds(double seconds) {
    return {.seconds = seconds};
}
inline Wait RealSeconds(double seconds) {
    return {.seconds = seconds, .realTime = true};
}
// Both ask at once, and then once a frame.
inline Wait Until(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}
inline Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

// A shared handle on one routine, or on none. Keep one in a field to stop the routine or to wait for it.
//
// Awaiting a routine that was never started runs it inside the waiting one: they stop together, and an exception in
// the inner one passes to the outer. Awaiting one that was started only waits for its end, for ever if it is stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}

    explicit operator bool() const { return _state != nullptr; }
    bool Running() const;
    bool Finished() const;
    // Harmless on none. Starting a stopped routine resumes it where it was.
    void Stop() const;
    // Runs it by hand to its next wait, whatever it was waiting for. False once it has ended.
    bool Step() const;

    bool await_ready() const;
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) const {
        waiting.promise().WaitFor(*this);
    }
    void await_resume() const;

private:
    friend class RoutinePromise;
    friend class Scheduler;
    std::shared_ptr<RoutineState> _state;
};

// The return type of a resumable routine. Calling one only makes it: start it or await it.
class [[nodiscard("start it or co_await it")]] Routine : public RoutineHandle {
public:
    using RoutineHandle::RoutineHandle;
};

// The compiler's side of a routine.
class RoutinePromise {
public:
    RoutinePromise() = default;
    // A member routine never outlives its object, whichever component runs it.
    template <std::derived_from<Object> Self, class... Rest>
    explicit RoutinePromise(Self& self, Rest&...) : _self(&self), _isMember(true) {}

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    void WaitFor(Wait wait);
    void WaitFor(const RoutineHandle& other);

private:
    friend struct RoutineState;
    Ref<const Object> _self;
    bool _isMember = false;
    RoutineState* _state = nullptr;
};

// A routine outlives the call that made it, so it may not borrow from that call. The first parameter may be the object
// of a member routine; a capturing lambda's is const and not empty, which is how it is told apart.
template <class T>
concept OwnedParameter = !std::is_reference_v<T> && !std::same_as<T, std::string_view>;
template <class T, class Plain = std::remove_reference_t<T>>
concept RoutineObject = std::is_lvalue_reference_v<T> &&
                        (!std::is_const_v<Plain> || std::is_empty_v<Plain> || std::derived_from<Plain, Object>);

}  // namespace quimbor

template <>
struct std::coroutine_traits<quimbor::Routine> {
    using promise_type = quimbor::RoutinePromise;
};

template <class First, class... Rest>
struct std::coroutine_traits<quimbor::Routine, First, Rest...> {
    static_assert((quimbor::OwnedParameter<First> || quimbor::RoutineObject<First>) &&
                      (quimbor::OwnedParameter<Rest> && ...),
                  "a routine takes its parameters by value, and is never a capturing lambda");
    using promise_type = quimbor::RoutinePromise;
};
