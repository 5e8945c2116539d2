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

void RueTweenState::Step() {
    if (paused) return;
    const double frameTime = realTime ? Time::kStep : Time::Delta();
    delay -= frameTime;
    if (!Time::HasReached(delay, 0)) return;

    const double before = elapsed;
    elapsed += frameTime * timeMultiplier;
    if (Time::HasReached(duration, elapsed)) {
        overshoot = std::max(elapsed - duration, 0.0);
        elapsed = duration;
    }

    CallAll(onUpdate, before / duration);
    if (!ended) Apply(elapsed / duration);
    if (!ended && elapsed == duration) EndRun();
}

void RueTweenState::EndRun() {
    const bool again = loopsLeft > 0 || loopsLeft == -1;
    if (loopsLeft > 0) --loopsLeft;
    if (again && pingPong) Invert();
    if (again) elapsed = 0;
    ended = !again;

    TriggerOnComplete();
    if (!again) TriggerOnLoopsComplete();
}

void RueTweenState::Invert() {
    elapsed = duration - elapsed;
    std::swap(from, to);
}

void RueTweenState::Apply(float fraction) const {
    if (observer) observer(Utils::Lerp(from, to, fraction));
}

void RueTweenState::TriggerOnComplete() const {
    CallAll(onComplete);
    CallAll(onOvershoot, overshoot);
}

void RueTweenState::TriggerOnLoopsComplete() const {
    CallAll(onLoopsComplete);
}

}  // namespace quimbor
