/*
 * Makes tweens and timers, keeps them while they run and reuses those that have ended. Float and
 * Time take a state from TakeFloat or TakeTimer, which first sweep ended ones into the pools;
 * Start then binds it to a tween of the engine and, if there is a target, to its LifeTimeObserver.
 * Ending a tween only marks and stops it: it stays in the list until a later sweep.
 */
#include "core/tween/rue_tween.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "core/tween/rue_tween_state.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace quimbor {
namespace {

// Holds the tweens while they live; the engine steps them. Those without a target live on a node of its own, which
// outlives every scene.
class RueTweens : public Service {
public:
    using State = std::shared_ptr<BaseRueTween>;

    std::vector<State> tweens;
    // Value tweens are handed out again oldest first, timers newest first.
    std::deque<std::shared_ptr<FloatTween>> floatPool;
    std::shared_ptr<Timer> HeadItem;
    int EverCreatedTweens = 0;

    Ref<Node> Home() {
        if (!_home) {
            _home = Scene::Create("RueTween");
            Scene::KeepAcrossScenes(_home);
        }
        return _home;
    }

    // Pools those that have ended. One whose callbacks are running, or that a handle is changing, is held by them
    // and waits for a later call.
    void Recycle() {
        // Ended ones go to the back. The list's own reference counts as one, so a count above 1
        // means that someone is still using the state.
        const auto ended =
            std::ranges::partition(tweens, [](const State& tween) { return tween->Live() || tween.use_count() > 1; });
        for (const State& tween : ended) {
            // Has to come before Clear, which drops the observer. After End the registration is
            // already gone and this finds nothing.
            if (tween->lifeTime) tween->lifeTime->RemoveTrigger(tween.get());
            tween->Clear();
            if (auto timer = std::dynamic_pointer_cast<Timer>(tween)) {
                timer->NextItem = std::exchange(HeadItem, timer);
            } else {
                floatPool.push_back(std::static_pointer_cast<FloatTween>(tween));
            }
        }
        tweens.erase(ended.begin(), ended.end());
    }

    std::shared_ptr<FloatTween> TakeFloat() {
        Recycle();
        std::shared_ptr<FloatTween> tween;
        if (!floatPool.empty()) {
            tween = std::move(floatPool.front());
            floatPool.pop_front();
        } else {
            tween = std::make_shared<FloatTween>();
            ++EverCreatedTweens;
        }
        // Clear leaves the number alone, so from here on the handles and engine callbacks of
        // earlier starts no longer match.
        ++tween->generation;
        return tween;
    }

    std::shared_ptr<Timer> TakeTimer() {
        Recycle();
        std::shared_ptr<Timer> tween;
        if (HeadItem) {
            // Takes the top timer and makes the next one the head; the move leaves the taken timer
            // without a link.
            tween = std::exchange(HeadItem, std::move(HeadItem->NextItem));
        } else {
            tween = std::make_shared<Timer>();
            ++EverCreatedTweens;
        }
        ++tween->generation;
        return tween;
    }

    // One by one, so that a long list is not let go of by recursion.
    void FreeMemory() {
        while (HeadItem) HeadItem = std::move(HeadItem->NextItem);
    }

private:
    Ref<Node> _home;
};

RueTweener Start(const std::shared_ptr<BaseRueTween>& tween, float duration, RueTweener::FloatCallback observer,
                 Ref<Node> target) {
    // Only logged: the tween still runs, for the shortest time of 0.001 seconds.
    if (duration <= 0) Log::Error("Tweens cant have a duration of 0");

    RueTweens& all = TheService<RueTweens>();
    tween->observer = std::move(observer);
    // The engine's tween lives inside the state and is given these callbacks. A strong reference
    // in them would make a cycle, and would raise the count by which Recycle tells that a state is
    // free.
    const std::weak_ptr<BaseRueTween> state = tween;
    const uint64_t generation = tween->generation;
    // The engine's tween of an earlier start may still be due a step; it must not reach this one.
    const auto live = [state, generation] {
        auto tween = state.lock();
        return tween && tween->generation == generation ? tween : nullptr;
    };
    const auto advance = [live](float fraction) {
        if (const auto tween = live()) tween->Advance(fraction);
    };
    const auto endRun = [live] {
        if (const auto tween = live()) tween->EndRun();
    };
    // It repeats, so that the engine does not finish it at the end of a run; EndRun starts the
    // next run or stops it. The fraction is linear, and any easing is up to the observer.
    tween->tween = Tween::Value(target ? target : all.Home(), 0, 1, advance,
                                {.time = std::max(duration, BaseRueTween::kShortest),
                                 .ease = Ease::Linear,
                                 .loop = Loop::Repeat,
                                 .apart = true,
                                 .onComplete = endRun});
    if (target) {
        // Tells a tween that never had a target from one whose target is gone, since lifeTime is
        // empty in both.
        tween->hasTarget = true;
        tween->lifeTime = target->GetOrAdd<LifeTimeObserver>();
        tween->lifeTime->AddObserver(tween.get(), [live] {
            if (const auto tween = live()) tween->ObserverDestroyed();
        });
    }
    all.tweens.push_back(tween);
    return {tween, generation};
}

}  // namespace

RueTweener RueTween::Float(float start, float end, float duration, RueTweener::FloatCallback observer,
                           Ref<Node> target) {
    const auto tween = TheService<RueTweens>().TakeFloat();
    tween->FStart = start;
    tween->to = end;
    return Start(tween, duration, std::move(observer), target);
}

RueTweener RueTween::FloatAdHoc(float start, float end, float duration, RueTweener::FloatCallback observer) {
    return Float(start, end, duration, std::move(observer), nullptr);
}

RueTweener RueTween::Generic(float duration, RueTweener::FloatCallback observer, Ref<Node> target) {
    return Float(0, 1, duration, std::move(observer), target);
}

ITimer RueTween::Time(float duration, Ref<Node> target) {
    return Start(TheService<RueTweens>().TakeTimer(), duration, nullptr, target);
}

ITimer RueTween::TimeAdHoc(float duration) {
    return Time(duration, nullptr);
}

void RueTween::DisposeAllTweensFrom(Ref<Node> target) {
    // A node without an observer has no tweens to end, as Start adds one for every target; none is
    // added here.
    if (const auto lifeTime = target->TryGet<LifeTimeObserver>()) lifeTime->DisposeAllTweens();
}

int RueTween::Alive() {
    RueTweens& all = TheService<RueTweens>();
    all.Recycle();
    // Ended ones that a running callback still holds stay in the list after the sweep, so each is
    // checked again.
    return static_cast<int>(std::ranges::count_if(all.tweens, [](const auto& tween) { return tween->Live(); }));
}

int RueTween::EverCreated() {
    return TheService<RueTweens>().EverCreatedTweens;
}

void RueTween::FreeMemory() {
    RueTweens& all = TheService<RueTweens>();
    all.Recycle();
    all.FreeMemory();
}

}  // namespace quimbor
