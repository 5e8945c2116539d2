#pragma once

#include <functional>
#include <memory>

#include "engine/scene/node.h"

namespace quimbor {

struct BaseRueTween;

// A handle on a tween or a timer, or on none. Settings and callbacks are chained on it; once the tween has ended, every
// call is harmless.
class RueTweener {
public:
    using Action = std::function<void()>;
    using FloatCallback = std::function<void(float)>;

    RueTweener() = default;
    RueTweener(std::weak_ptr<BaseRueTween> state, uint64_t generation)
        : _state(std::move(state)), _generation(generation) {}

    // Whether it is still to end.
    explicit operator bool() const { return Live() != nullptr; }

    // On each step, with the fraction as it stood before the step.
    RueTweener OnUpdate(FloatCallback callback) const;
    // At the end of every run; the second also with the seconds by which the step passed the end.
    RueTweener OnComplete(Action callback) const;
    RueTweener OnCompleteOvershoot(FloatCallback callback) const;
    // After the last run.
    RueTweener OnLoopsCompleted(Action callback) const;

    RueTweener Delay(float seconds) const;
    // Runs after this one; -1 for ever.
    RueTweener Loops(int amount) const;
    RueTweener PingPong(bool pingPong) const;
    RueTweener SetTimeMultiplier(float multiplier) const;
    RueTweener UseRealTime(bool use) const;
    RueTweener Pause(bool isPaused) const;
    RueTweener SetNewDuration(float seconds) const;
    RueTweener GoTo(float elapsedSeconds) const;
    RueTweener Reset() const { return GoTo(0); }
    // Turns back from where it is.
    RueTweener Invert() const;

    // All three end it. Kill(true) runs every end callback, Stop(true) only those of OnComplete, and ForceComplete
    // jumps to the end value and ends that run.
    void Kill(bool shouldCallOnComplete = false) const;
    void Stop(bool completed) const;
    void ForceComplete() const;

    float GetDuration() const;
    // Never exactly 0 while it runs, so that it can be divided by.
    float GetElapsedTime() const;

private:
    std::shared_ptr<BaseRueTween> Live() const;
    RueTweener Change(const auto& change) const;

    std::weak_ptr<BaseRueTween> _state;
    uint64_t _generation = 0;
};

// A timer's handle answers all that a tween's does.
using ITimer = RueTweener;

// Values that change over time, and timers. One with a target ends silently when the target is switched off or
// destroyed; one without goes on through scene changes. Those that have ended go back to a pool of their kind, value
// tweens and timers apart, and are handed out again, so that a busy screen does not make new ones every frame.
//
//     RueTween::Generic(2, [sprite](float x) { sprite->color.a = x; }, sprite->node).Delay(1).OnComplete(next);
class RueTween {
public:
    static RueTweener Float(float start, float end, float duration, RueTweener::FloatCallback observer,
                            Ref<Node> target);
    static RueTweener FloatAdHoc(float start, float end, float duration, RueTweener::FloatCallback observer);
    // From 0 to 1.
    static RueTweener Generic(float duration, RueTweener::FloatCallback observer, Ref<Node> target);
    static ITimer Time(float duration, Ref<Node> target);
    static ITimer TimeAdHoc(float duration);

    static void DisposeAllTweensFrom(Ref<Node> target);
    // How many have not ended.
    static int Alive();
    // How many have been made, pooled ones handed out again not counted.
    static int EverCreated();
    // Lets go of the timers in the pool, those that have just ended too.
    static void FreeMemory();
};

}  // namespace quimbor
