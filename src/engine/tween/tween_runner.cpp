/*
 * Moves the running tweens once in each Tweens phase: OnPhase picks those that may move, Step
 * advances their time, and Show writes the eased value. Ending a tween only changes its status;
 * the entry leaves `_tweens` at the end of OnPhase, so indexes hold while callbacks add or stop
 * tweens. A "to" and a "by" of one kind may run on a node together, and Show passes the movement
 * of each on to the other.
 */
#include "engine/tween/tween_runner.h"

#include "engine/scene/stage.h"

namespace quimbor {
namespace {

using Status = TweenState::Status;

// A tween never matches itself, or Show would add its own movement to it again. Value tweens must
// also share a name, since node and kind do not tell what they change.
bool ActOnTheSame(const TweenState& a, const TweenState& b) {
    if (&a == &b || a.kind != b.kind || a.node != b.node || a.options.apart || b.options.apart) return false;
    return a.kind != TweenKind::Value || a.options.name == b.options.name;
}

}  // namespace

void TweenRunner::Add(std::shared_ptr<TweenState> tween) {
    _tweens.push_back(tween);
    // Without a delay it takes over from its rivals within this call, but it first moves in
    // OnPhase.
    if (tween->options.delay <= 0) Begin(*tween);
}

void TweenRunner::Stop(const Filter& matches) {
    for (const auto& tween : _tweens) {
        if (tween->Running() && !tween->options.apart && matches(*tween)) tween->status = Status::Stopped;
    }
}

int TweenRunner::Count(const Filter& matches) const {
    return static_cast<int>(std::ranges::count_if(_tweens, [&](const auto& tween) {
        return tween->Running() && !tween->options.apart && tween->node->Active() && matches(*tween);
    }));
}

void TweenRunner::OnPhase(Phase phase) {
    if (phase != Phase::Tweens) return;
    const Stage& stage = TheService<Stage>();
    // By index: a callback may start more, and those wait for the next step.
    for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
        TweenState& tween = *_tweens[i];
        // At a time scale of 0 a scaled tween is skipped whole, so its onStep is not called
        // either.
        if (!tween.Running() || tween.paused || (Time::scale == 0 && !tween.options.unscaled)) continue;
        // The tween is frozen, not ended: its times stay as they are until the node is active
        // again.
        if (!tween.node->Active() || stage.Leaving(*tween.node)) continue;
        try {
            Step(tween);
        } catch (const std::exception& error) {
            // An error from onComplete finds the status already Completed, and that is kept.
            if (tween.Running()) tween.status = Status::Stopped;
            Log::Error("{} (Tween): {}", tween.node->Path(), error.what());
        }
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween->Running(); });
}

void TweenRunner::Begin(TweenState& tween) {
    // A new "to" replaces a begun "to" and leaves a "by" alone, and the reverse. Those still in
    // their delay are spared until they begin.
    Stop([&](const TweenState& other) {
        return other.status == Status::Begun && other.isBy == tween.isBy && ActOnTheSame(tween, other);
    });
    tween.status = Status::Begun;
    tween.apply = tween.begin();
}

void TweenRunner::Step(TweenState& tween) {
    const TweenOptions& options = tween.options;
    const double delta = options.unscaled ? Time::kStep : Time::Delta();
    if (tween.status == Status::Delayed) {
        tween.waited += delta;
        if (Time::HasReached(options.delay, tween.waited)) Begin(tween);
        // The step that ends the delay moves nothing, and `elapsed` starts from 0 in the next.
        return;
    }

    tween.elapsed += delta * options.speed;
    const bool passOver = Time::HasReached(options.time, tween.elapsed);
    const float progress = passOver ? 1 : static_cast<float>(tween.elapsed / options.time);
    // On the way back the progress is turned round before easing, so the same curve is retraced: a
    // quarter of the way back shows Eased(0.75).
    Show(tween, Eased(options.ease, tween.returning ? 1 - progress : progress));
    if (options.onStep && tween.Running()) options.onStep();
    // The callbacks may have stopped the tween or lost its node, and then onComplete is not
    // called.
    if (!passOver || !tween.Running()) return;

    // The overrun counts towards the next pass, so loops keep time: 0.51 of 0.5 seconds leaves
    // 0.01.
    tween.elapsed = std::max(tween.elapsed - options.time, 0.0);
    if (options.loop == Loop::PingPong) tween.returning = !tween.returning;
    if (options.loop == Loop::None) tween.status = Status::Completed;
    // Called after every pass, in loops too. The status is set before it, so Count no longer
    // includes a finished tween here.
    if (options.onComplete) options.onComplete();
}

void TweenRunner::Show(TweenState& tween, float progress) {
    if (tween.kind == TweenKind::Value) return tween.apply(progress);

    Node& node = *tween.node;
    Vec3& vector = tween.kind == TweenKind::Scale ? node.localScale : node.localPosition;
    const Vec3 vectorBefore = vector;
    const Quat rotationBefore = node.localRotation;
    tween.apply(progress);
    // `apply` knows only its own tween, so the other's share goes on top. If x was 7, `apply` sets
    // 5 and `added` is 3, x becomes 8, and the other's `added` grows by 1.
    vector += tween.added;
    node.localRotation *= tween.addedTurn;

    for (const auto& other : _tweens) {
        // A delayed tween needs no share: it notes the node's place only when it begins.
        if (other->status != Status::Begun || !ActOnTheSame(tween, *other)) continue;
        other->added += vector - vectorBefore;
        if (tween.kind != TweenKind::Rotate) continue;
        // The turn made in this step is appended on the right, the side on which `addedTurn` is
        // applied above. Normalizing keeps rounding errors from growing step by step.
        other->addedTurn = glm::normalize(other->addedTurn * glm::inverse(rotationBefore) * node.localRotation);
    }
}

}  // namespace quimbor
