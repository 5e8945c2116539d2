/*
 * Finds the state behind a handle and applies each call to it. Setters go through Change, which
 * does nothing when Live finds no state, and give the handle back for chaining; the getters return
 * 0 then. The calls that end a tween run End before any callback, so a callback that ends the same
 * handle again changes nothing and cannot recurse.
 */
#include "core/tween/rue_tween_state.h"

namespace quimbor {

std::shared_ptr<BaseRueTween> RueTweener::Live() const {
    const auto tween = _state.lock();
    // The state may already serve a later start, hence the generation. The shared pointer returned
    // keeps Recycle from pooling the state while a change runs.
    return tween && tween->generation == _generation && tween->Live() ? tween : nullptr;
}

RueTweener RueTweener::Change(const auto& change) const {
    if (const auto tween = Live()) change(*tween);
    return *this;
}

RueTweener RueTweener::OnUpdate(FloatCallback callback) const {
    return Change([&](BaseRueTween& tween) {
        // An empty one is dropped here, since calling it later would throw.
        if (callback) tween.onUpdate.push_back(std::move(callback));
    });
}

RueTweener RueTweener::OnComplete(Action callback) const {
    return Change([&](BaseRueTween& tween) {
        if (callback) tween.onComplete.push_back(std::move(callback));
    });
}

RueTweener RueTweener::OnCompleteOvershoot(FloatCallback callback) const {
    return Change([&](BaseRueTween& tween) {
        if (callback) tween.onOvershoot.push_back(std::move(callback));
    });
}

RueTweener RueTweener::OnLoopsCompleted(Action callback) const {
    return Change([&](BaseRueTween& tween) {
        if (callback) tween.onLoopsComplete.push_back(std::move(callback));
    });
}

RueTweener RueTweener::Delay(float seconds) const {
    return Change([&](BaseRueTween& tween) { tween.tween.Delay(seconds); });
}

RueTweener RueTweener::Loops(int amount) const {
    return Change([&](BaseRueTween& tween) { tween.loopsLeft = amount; });
}

RueTweener RueTweener::PingPong(bool pingPong) const {
    return Change([&](BaseRueTween& tween) { tween.pingPong = pingPong; });
}

RueTweener RueTweener::SetTimeMultiplier(float multiplier) const {
    return Change([&](BaseRueTween& tween) { tween.tween.Options()->speed = multiplier; });
}

RueTweener RueTweener::UseRealTime(bool use) const {
    return Change([&](BaseRueTween& tween) { tween.tween.Options()->unscaled = use; });
}

RueTweener RueTweener::Pause(bool isPaused) const {
    return Change([&](BaseRueTween& tween) { tween.tween.Pause(isPaused); });
}

RueTweener RueTweener::SetNewDuration(float seconds) const {
    // Kept above 0, because Advance divides by it.
    return Change(
        [&](BaseRueTween& tween) { tween.tween.Options()->time = std::max(seconds, BaseRueTween::kShortest); });
}

RueTweener RueTweener::GoTo(float elapsedSeconds) const {
    // Sets elapsed too, so that GetElapsedTime is right before the next step. The observer is not
    // called here.
    return Change([&](BaseRueTween& tween) { tween.tween.Seek(tween.elapsed = elapsedSeconds); });
}

RueTweener RueTweener::Invert() const {
    return Change([&](BaseRueTween& tween) { tween.Invert(); });
}

void RueTweener::Kill(bool shouldCallOnComplete) const {
    Change([&](BaseRueTween& tween) {
        tween.End();
        if (!shouldCallOnComplete) return;
        // The overshoot passed on is what the last finished run left, or 0 if there was none.
        tween.TriggerOnComplete();
        tween.TriggerOnLoopsComplete();
    });
}

void RueTweener::Stop(bool completed) const {
    Change([&](BaseRueTween& tween) {
        tween.End();
        if (!completed) return;
        // A plain loop will do: the tween has ended, so no handle can add to the list meanwhile.
        for (const Action& callback : tween.onComplete) callback();
    });
}

void RueTweener::ForceComplete() const {
    Change([](BaseRueTween& tween) {
        tween.End();
        // Runs still to come are dropped, and the callbacks of OnLoopsCompleted do not run.
        tween.ActualStep(1);
        tween.TriggerOnComplete();
    });
}

float RueTweener::GetDuration() const {
    const auto tween = Live();
    return tween ? tween->Duration() : 0;
}

float RueTweener::GetElapsedTime() const {
    const auto tween = Live();
    if (!tween) return 0;
    return tween->elapsed == 0 ? 1e-7 : tween->elapsed;
}

}  // namespace quimbor
