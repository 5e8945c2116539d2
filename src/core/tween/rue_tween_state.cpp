/*
 * Carries a tween from step to step and from run to run. Advance reports and applies a step, and
 * EndRun repeats or ends. End stops the engine's tween but leaves the callback lists, so that they
 * can still be run afterwards; Clear empties them for reuse.
 */
#include "core/tween/rue_tween_state.h"

#include "core/utils/numbers.h"

namespace quimbor {
namespace {

// By index and on a copy: a callback may add another to the list that it is in.
template <class Callback>
void CallAll(const std::vector<Callback>& callbacks, auto... arguments) {
    for (size_t i = 0; i < callbacks.size(); ++i) {
        const Callback callback = callbacks[i];
        callback(arguments...);
    }
}

}  // namespace

void BaseRueTween::Advance(float fraction) {
    // Read before the callbacks, since one of them may end the tween, and Duration gives 0 once
    // the engine's tween no longer runs.
    const double duration = Duration();
    CallAll(onUpdate, elapsed / duration);
    elapsed = std::min(tween.Elapsed(), duration);
    if (!ended) ActualStep(fraction);
}

void BaseRueTween::EndRun() {
    // A new run starts afresh, whatever the last step carried past the end.
    overshoot = tween.Elapsed();
    // Loops(2) makes three runs: 2 and 1 are lowered and run again, 0 ends. -1 is never lowered.
    const bool again = loopsLeft > 0 || loopsLeft == -1;
    if (loopsLeft > 0) --loopsLeft;
    if (again && pingPong) Invert();
    if (again) tween.Seek(elapsed = 0);
    // Before the callbacks, so that they find the handle already ended.
    if (!again) End();

    TriggerOnComplete();
    if (!again) TriggerOnLoopsComplete();
}

void BaseRueTween::Invert() {
    // From 0 to 10 over 2 seconds, the value at 0.5 is 2.5. FloatTween also swaps the ends, and
    // 1.5 seconds into 10 to 0 is 2.5 again, so nothing jumps.
    tween.Seek(elapsed = Duration() - elapsed);
}

void FloatTween::Invert() {
    BaseRueTween::Invert();
    std::swap(FStart, to);
}

void FloatTween::ActualStep(float fraction) const {
    if (observer) observer(Utils::Lerp(FStart, to, fraction));
}

void FloatTween::Clear() {
    BaseRueTween::Clear();
    FStart = 0;
    to = 1;
}

void BaseRueTween::TriggerOnComplete() const {
    CallAll(onComplete);
    CallAll(onOvershoot, overshoot);
}

void BaseRueTween::TriggerOnLoopsComplete() const {
    CallAll(onLoopsComplete);
}

void BaseRueTween::ObserverDestroyed() {
    if (Live()) End();
}

void BaseRueTween::Clear() {
    tween.Stop();
    tween = {};
    observer = nullptr;
    elapsed = overshoot = 0;
    loopsLeft = 0;
    pingPong = ended = hasTarget = false;
    lifeTime = nullptr;
    onUpdate.clear();
    onOvershoot.clear();
    onComplete.clear();
    onLoopsComplete.clear();
}

void BaseRueTween::End() {
    ended = true;
    tween.Stop();
    if (lifeTime) lifeTime->RemoveTrigger(this);
}

}  // namespace quimbor
