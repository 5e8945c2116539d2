#pragma once

#include "core/tween/life_time_observer.h"
#include "core/tween/rue_tween.h"

namespace quimbor {

// One running tween, shared by the driver and its handles. A timer is a tween without an observer.
struct RueTweenState {
    static constexpr float kShortest = 0.001f;

    void Step();
    void Invert();
    void Apply(float fraction) const;
    void TriggerOnComplete() const;
    void TriggerOnLoopsComplete() const;
    // False once it has ended, or its target is gone.
    bool Live() const { return !ended && (!hasTarget || lifeTime); }

    float from = 0, to = 1;
    RueTweener::FloatCallback observer;
    double duration = 1, elapsed = 0, delay = 0, overshoot = 0;
    float timeMultiplier = 1;
    int loopsLeft = 0;
    bool pingPong = false, realTime = false, paused = false, ended = false;

    bool hasTarget = false;
    Ref<LifeTimeObserver> lifeTime;

    std::vector<RueTweener::FloatCallback> onUpdate, onOvershoot;
    std::vector<RueTweener::Action> onComplete, onLoopsComplete;

private:
    void EndRun();
};

}  // namespace quimbor
