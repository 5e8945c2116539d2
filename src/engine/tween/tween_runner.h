#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"

namespace quimbor {

// One tween's settings and progress.
struct TweenState {
    enum class Status { Delayed, Begun, Completed, Stopped };
    // Sets what is tweened for an eased progress.
    using Apply = std::function<void(float)>;

    Ref<Node> node;
    TweenKind kind = TweenKind::Value;
    bool isBy = false;
    TweenOptions options;
    // Called as the tween begins, to note where the node is.
    std::function<Apply()> begin;

    Status status = Status::Delayed;
    Apply apply;
    // Into its delay, and into the present pass.
    double waited = 0, elapsed = 0;
    bool returning = false, paused = false;
    // What the other of a "to" and a "by" has added to the local position or scale, or to the rotation.
    Vec3 added{0};
    Quat addedTurn{1, 0, 0, 0};

    bool Running() const { return node && (status == Status::Delayed || status == Status::Begun); }
};

// Steps the tweens in the order in which they were started. It is the engine's own: game code uses Tween.
class TweenRunner : public Service {
public:
    using Filter = std::function<bool(const TweenState&)>;

    void OnPhase(Phase phase) override;

    void Add(std::shared_ptr<TweenState> tween);
    void Stop(const Filter& matches);
    int Count(const Filter& matches) const;

private:
    void Begin(TweenState& tween);
    void Step(TweenState& tween);
    void Show(TweenState& tween, float progress);

    std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace quimbor
