#include "core/tween/rue_tween.h"

#include <algorithm>

#include "core/tween/rue_tween_state.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace quimbor {
namespace {

// Holds the tweens while they live; the engine steps them. Those without a target live on a node of its own, which
// outlives every scene.
class RueTweens : public Service {
public:
    std::vector<std::shared_ptr<RueTweenState>> tweens;

    Ref<Node> Home() {
        if (!_home) {
            _home = Scene::Create("RueTween");
            Scene::KeepAcrossScenes(_home);
        }
        return _home;
    }

    // Lets go of those that have ended.
    void Recycle() {
        for (const auto& tween : tweens) {
            if (!tween->Live() && tween->lifeTime) tween->lifeTime->RemoveTrigger(tween.get());
        }
        std::erase_if(tweens, [](const auto& tween) { return !tween->Live(); });
    }

private:
    Ref<Node> _home;
};

}  // namespace

RueTweener RueTween::Float(float start, float end, float duration, RueTweener::FloatCallback observer,
                           Ref<Node> target) {
    if (duration <= 0) Log::Error("Tweens cant have a duration of 0");

    RueTweens& all = TheService<RueTweens>();
    all.Recycle();
    const auto tween = std::make_shared<RueTweenState>();
    tween->from = start;
    tween->to = end;
    tween->observer = std::move(observer);
    const std::weak_ptr<RueTweenState> state = tween;
    const auto advance = [state](float fraction) {
        if (const auto live = state.lock()) live->Advance(fraction);
    };
    const auto endRun = [state] {
        if (const auto live = state.lock()) live->EndRun();
    };
    tween->tween = Tween::Value(target ? target : all.Home(), 0, 1, advance,
                                {.time = std::max(duration, RueTweenState::kShortest),
                                 .ease = Ease::Linear,
                                 .loop = Loop::Repeat,
                                 .apart = true,
                                 .onComplete = endRun});
    if (target) {
        tween->hasTarget = true;
        tween->lifeTime = target->GetOrAdd<LifeTimeObserver>();
        tween->lifeTime->AddObserver(tween.get(), [state] {
            if (const auto live = state.lock()) live->ObserverDestroyed();
        });
    }
    all.tweens.push_back(tween);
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
    RueTweens& all = TheService<RueTweens>();
    all.Recycle();
    return static_cast<int>(all.tweens.size());
}

}  // namespace quimbor
