#include "core/tween/rue_tween.h"

#include <algorithm>

#include "core/tween/rue_tween_state.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace quimbor {
namespace {

class Driver : public Service {
public:
    std::vector<std::shared_ptr<RueTweenState>> tweens;

    // Newest first; one started by a callback waits for the next frame.
    void OnPhase(Phase phase) override {
        if (phase != Phase::Tweens) return;
        for (size_t i = tweens.size(); i-- > 0;) Step(*tweens[i]);

        for (const auto& tween : tweens) {
            if (tween->ended && tween->lifeTime) tween->lifeTime->RemoveTrigger(tween.get());
        }
        std::erase_if(tweens, [](const auto& tween) { return !tween->Live(); });
    }

private:
    static void Step(RueTweenState& tween) {
        if (!tween.Live() || (tween.hasTarget && Scene::Changing())) return;
        if (!Guarded(tween.lifeTime.OrNull(), [&] { tween.Step(); })) tween.ended = true;
    }
};

}  // namespace

RueTweener RueTween::Float(float start, float end, float duration, RueTweener::FloatCallback observer,
                           Ref<Node> target) {
    if (duration <= 0) Log::Error("Tweens cant have a duration of 0");

    const auto tween = std::make_shared<RueTweenState>();
    tween->from = start;
    tween->to = end;
    tween->duration = std::max(duration, RueTweenState::kShortest);
    tween->observer = std::move(observer);
    if (target) {
        tween->hasTarget = true;
        tween->lifeTime = target->GetOrAdd<LifeTimeObserver>();
        tween->lifeTime->AddObserver(tween.get(), [handle = RueTweener(tween)] { handle.Kill(); });
    }
    TheService<Driver>().tweens.push_back(tween);
    return RueTweener(tween);
}

RueTweener RueTween::FloatAdHoc(float start, float end, float duration, RueTweener::FloatCallback observer) {
    return Float(start, end, duration, std::move(observer), nullptr);
}

RueTweener RueTween::Generic(float duration, RueTweener::FloatCallback observer, Ref<Node> target) {
    return Float(0, 1, duration, std::move(observer), target);
}

RueTweener RueTween::Time(float duration, Ref<Node> target) {
    return Generic(duration, nullptr, target);
}

RueTweener RueTween::TimeAdHoc(float duration) {
    return Time(duration, nullptr);
}

void RueTween::DisposeAllTweensFrom(Ref<Node> target) {
    if (const auto lifeTime = target->TryGet<LifeTimeObserver>()) lifeTime->DisposeAllTweens();
}

int RueTween::Alive() {
    return std::ranges::count_if(TheService<Driver>().tweens, &RueTweenState::Live);
}

}  // namespace quimbor
