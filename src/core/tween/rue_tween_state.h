#pragma once

#include "core/tween/life_time_observer.h"
#include "core/tween/rue_tween.h"
#include "engine/tween/tween.h"

namespace quimbor {

// What a RueTween adds to the engine's tween that steps it: its ends, its runs and its callbacks. A timer is one
// without an observer. Once it has ended it is cleared and handed out again; `generation` tells its starts apart, so
// that a handle from an earlier start no longer reaches it.
struct BaseRueTween {
    static constexpr float kShortest = 0.001f;

    virtual ~BaseRueTween() = default;

    // Each step of the engine's tween, with the fraction of the run.
    void Advance(float fraction);
    // The engine's tween has passed the end of a run.
    void EndRun();
    virtual void Invert();
    // Applies that fraction of the run; a timer applies nothing.
    virtual void ActualStep(float) const {}
    void TriggerOnComplete() const;
    void TriggerOnLoopsComplete() const;
    // It runs no more, and leaves its target.
    void End();
    // Its target was switched off or destroyed: it ends without a callback.
    void ObserverDestroyed();
    // False once it has ended, or its target is gone.
    bool Live() const { return !ended && tween.Running() && (!hasTarget || lifeTime); }
    // Back to how a new one is, keeping its lists' room and its generation.
    virtual void Clear();
    double Duration() const { return tween.Running() ? tween.Options()->time : 0; }

    uint64_t generation = 0;
    Tween tween;
    RueTweener::FloatCallback observer;
    // The elapsed seconds of the run as the last step left them, and by how much the last run's end was passed.
    double elapsed = 0, overshoot = 0;
    int loopsLeft = 0;
    bool pingPong = false, ended = false;

    bool hasTarget = false;
    Ref<LifeTimeObserver> lifeTime;

    std::vector<RueTweener::FloatCallback> onUpdate, onOvershoot;
    std::vector<RueTweener::Action> onComplete, onLoopsComplete;
};

// Hands its observer the values from FStart to `to`.
struct FloatTween : BaseRueTween {
    void Invert() override;
    void ActualStep(float fraction) const override;
    void Clear() override;

    float FStart = 0, to = 1;
};

// Only counts time. Those that have ended wait in a free list, the last to end on top.
struct Timer : BaseRueTween {
    std::shared_ptr<Timer> NextItem;
};

}  // namespace quimbor
