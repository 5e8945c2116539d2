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

void RueTweenState::Advance(float fraction) {
    const double duration = Duration();
    CallAll(onUpdate, elapsed / duration);
    elapsed = std::min(tween.Elapsed(), duration);
    if (!ended) ActualStep(fraction);
}

void RueTweenState::EndRun() {
    // A new run starts afresh, whatever the last step carried past the end.
    overshoot = tween.Elapsed();
    const bool again = loopsLeft > 0 || loopsLeft == -1;
    if (loopsLeft > 0) --loopsLeft;
    if (again && pingPong) Invert();
    if (again) tween.Seek(elapsed = 0);
    if (!again) End();

    TriggerOnComplete();
    if (!again) TriggerOnLoopsComplete();
}

void RueTweenState::Invert() {
    tween.Seek(elapsed = Duration() - elapsed);
    std::swap(from, to);
}

void RueTweenState::ActualStep(float fraction) const {
    if (observer) observer(Utils::Lerp(from, to, fraction));
}

void RueTweenState::TriggerOnComplete() const {
    CallAll(onComplete);
    CallAll(onOvershoot, overshoot);
}

void RueTweenState::TriggerOnLoopsComplete() const {
    CallAll(onLoopsComplete);
}

void RueTweenState::ObserverDestroyed() {
    if (Live()) End();
}

void RueTweenState::Clear() {
    tween.Stop();
    tween = {};
    from = 0;
    to = 1;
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

void RueTweenState::End() {
    ended = true;
    tween.Stop();
    if (lifeTime) lifeTime->RemoveTrigger(this);
}

}  // namespace quimbor
