#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"

namespace quimbor {

class Component;
struct RoutineState;
class RoutinePromise;

// What a routine waits for. Made by NextFrame, Seconds, RealSeconds, Until, While and WhenAll.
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
// Awaiting a routine whose object is destroyed is an error of the waiting one.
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

// Waits until every one of the routines, each already started, has ended.
Wait WhenAll(std::vector<RoutineHandle> started);

template <class T>
class ValuePromise;

// The return type of a resumable routine, which gives a T to whoever awaits it: `if (co_await Miss()) ...`. Calling
// one only makes it: start it or await it.
template <class T = void>
class [[nodiscard("start it or co_await it")]] Routine : public RoutineHandle {
public:
    Routine() = default;
    Routine(std::shared_ptr<RoutineState> state, const std::optional<T>* value)
        : RoutineHandle(std::move(state)), _value(value) {}

    // Throws what the routine threw, or when it ended without giving a value (it was cut short).
    T await_resume() const;

private:
    // In the routine's frame, which lives as long as its state.
    const std::optional<T>* _value = nullptr;
};

template <>
class [[nodiscard("start it or co_await it")]] Routine<void> : public RoutineHandle {
public:
    using RoutineHandle::RoutineHandle;
};

// The compiler's side of a routine, whatever it gives.
class RoutinePromise {
public:
    RoutinePromise() = default;
    // A member routine never outlives its object, whichever component runs it.
    template <std::derived_from<Object> Self, class... Rest>
    explicit RoutinePromise(Self& self, Rest&...) : _self(&self), _isMember(true) {}

    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception();

    void WaitFor(Wait wait);
    void WaitFor(const RoutineHandle& other);

protected:
    std::shared_ptr<RoutineState> MakeState(std::coroutine_handle<> frame);

private:
    friend struct RoutineState;
    Ref<const Object> _self;
    bool _isMember = false;
    RoutineState* _state = nullptr;
};

template <class T>
class ValuePromise : public RoutinePromise {
public:
    using RoutinePromise::RoutinePromise;
    Routine<T> get_return_object() {
        return Routine<T>(MakeState(std::coroutine_handle<ValuePromise>::from_promise(*this)), &_value);
    }
    void return_value(T value) { _value = std::move(value); }

private:
    std::optional<T> _value;
};

template <>
class ValuePromise<void> : public RoutinePromise {
public:
    using RoutinePromise::RoutinePromise;
    Routine<> get_return_object() {
        return Routine<>(MakeState(std::coroutine_handle<ValuePromise>::from_promise(*this)));
    }
    void return_void() {}
};

[[noreturn]] void ThrowNoValue();

template <class T>
T Routine<T>::await_resume() const {
    RoutineHandle::await_resume();
    if (!_value || !*_value) ThrowNoValue();
    return **_value;
}

// A routine outlives the call that made it, so it may not borrow from that call. The first parameter may be the object
// of a member routine; a capturing lambda's is const and not empty, which is how it is told apart.
template <class T>
concept OwnedParameter = !std::is_reference_v<T> && !std::same_as<T, std::string_view>;
template <class T, class Plain = std::remove_reference_t<T>>
concept RoutineObject = std::is_lvalue_reference_v<T> &&
                        (!std::is_const_v<Plain> || std::is_empty_v<Plain> || std::derived_from<Plain, Object>);
template <class... Parameters>
constexpr bool kOwnedParameters = true;
template <class First, class... Rest>
constexpr bool kOwnedParameters<First, Rest...> =
    (OwnedParameter<First> || RoutineObject<First>) && (OwnedParameter<Rest> && ...);

}  // namespace quimbor

template <class T, class... Parameters>
struct std::coroutine_traits<quimbor::Routine<T>, Parameters...> {
    static_assert(quimbor::kOwnedParameters<Parameters...>,
                  "a routine takes its parameters by value, and is never a capturing lambda");
    using promise_type = quimbor::ValuePromise<T>;
};
