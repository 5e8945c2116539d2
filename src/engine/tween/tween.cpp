/*
 * Builds tweens as TweenStates and hands them to the TweenRunner, which shares each state with its
 * handle. A state's `begin` holds copies of what it needs and returns an Apply, the function that
 * puts the value for a given t in place. Starting values are therefore read when `begin` is
 * called, not when the tween is made. The static functions that stop and count give the runner a
 * predicate, while a handle's own members read and write the shared state directly.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_runner.h"

namespace quimbor {
namespace {

using Apply = TweenState::Apply;

// The position, scale or angles of a node, in the space that a tween works in.
struct Property {
    Ref<Node> node;
    TweenKind kind;
    bool local = false;

    Vec3 Get() const {
        if (kind == TweenKind::Scale) return node->localScale;
        if (kind == TweenKind::Move) return local ? node->localPosition : node->Position();
        return ToEuler(local ? node->localRotation : node->Rotation());
    }

    void Set(Vec3 value) const {
        if (kind == TweenKind::Scale) {
            node->localScale = value;
        } else if (kind == TweenKind::Move) {
            local ? void(node->localPosition = value) : node->SetPosition(value);
        } else {
            local ? void(node->localRotation = FromEuler(value)) : node->SetRotation(FromEuler(value));
        }
    }

    // From the present value to `end`.
    Apply Towards(Vec3 end) const {
        Vec3 change = end - Get();
        // Wraps the change on each axis to between -180 and 180, so that it goes the short way:
        // from 0 to 270 is -90, and from 350 to 10 is 20.
        if (kind == TweenKind::Rotate) change = 180.0f - glm::mod(180.0f - change, 360.0f);
        // Copying *this lets the function outlive a temporary Property such as the one in ScaleBy.
        // A t beyond 1, from an ease that overshoots, goes past `end`; at 1 `end` itself is set,
        // free of rounding and of the wrapped angle.
        return [*this, start = Get(), change, end](float t) { Set(t == 1 ? end : start + change * t); };
    }
};

TweenState To(Ref<Node> node, TweenKind kind, TweenTarget target, TweenOptions options) {
    const Property property{node, kind, options.local};
    // The z is read here rather than in To, so a target without one keeps the z that the node has
    // by the time the tween begins.
    const auto begin = [=] { return property.Towards(target.Or(property.Get().z)); };
    return {.node = node, .kind = kind, .options = std::move(options), .begin = begin};
}

TweenState From(Ref<Node> node, TweenKind kind, TweenTarget start, TweenOptions options) {
    const Property property{node, kind, options.local};
    // Must be read before Set overwrites it. A node at (0, 0, 5) that moves from (100, 0) jumps to
    // (100, 0, 5) at once, even with a delay, and returns to (0, 0, 5).
    const Vec3 end = property.Get();
    property.Set(start.Or(end.z));
    return To(node, kind, end, std::move(options));
}

TweenState By(Ref<Node> node, TweenKind kind, TweenOptions options, std::function<Apply()> begin) {
    return {.node = node, .kind = kind, .isBy = true, .options = std::move(options), .begin = std::move(begin)};
}

// Swings about 0, less and less, and is 0 at both ends.
float Wobble(float t) {
    constexpr float kSwings = 3;
    // The fading factor is exactly 0 at the end, where the sine alone would be off by rounding. At
    // a t of 1/12 the sine is at its first peak and the factor is about 0.56.
    return std::sin(t * kSwings * glm::two_pi<float>()) * (1 - Eased(Ease::OutExpo, t));
}

TweenRunner& Runner() {
    return TheService<TweenRunner>();
}

}  // namespace

Tween::Tween(TweenState state) : _state(std::make_shared<TweenState>(std::move(state))) {
    // Checked before Add, so the runner gets no state without a node.
    if (!_state->node) ThrowNone(typeid(Ref<Node>));
    Runner().Add(_state);
}

Tween Tween::MoveTo(Ref<Node> node, TweenTarget position, TweenOptions options) {
    return Tween(To(node, TweenKind::Move, position, std::move(options)));
}

Tween Tween::MoveFrom(Ref<Node> node, TweenTarget position, TweenOptions options) {
    return Tween(From(node, TweenKind::Move, position, std::move(options)));
}

Tween Tween::MoveBy(Ref<Node> node, TweenTarget offset, TweenOptions options) {
    const Property position{node, TweenKind::Move, options.local};
    // The target is worked out from where the node is as the tween begins, so moves made during
    // the delay count. A missing z adds 0.
    const auto begin = [=] { return position.Towards(position.Get() + offset.Or(0)); };
    return Tween(By(node, TweenKind::Move, std::move(options), begin));
}

Tween Tween::MoveAlong(Ref<Node> node, Curve path, TweenOptions options) {
    const Property position{node, TweenKind::Move, options.local};
    const auto begin = [=]() -> Apply {
        // The curve is flat, so the depth that the node has at the beginning is kept throughout.
        const float depth = position.Get().z;
        // Curve::At holds its fraction between 0 and 1, so an ease that overshoots waits at the
        // end of the curve instead of leaving it. An empty curve throws here, not in MoveAlong.
        return [=](float t) { position.Set({path.At(t), depth}); };
    };
    return Tween({.node = node, .kind = TweenKind::Move, .options = std::move(options), .begin = begin});
}

Tween Tween::ScaleTo(Ref<Node> node, TweenTarget scale, TweenOptions options) {
    return Tween(To(node, TweenKind::Scale, scale, std::move(options)));
}

Tween Tween::ScaleTo(Ref<Node> node, float scale, TweenOptions options) {
    return ScaleTo(node, Vec2(scale), std::move(options));
}

Tween Tween::ScaleFrom(Ref<Node> node, TweenTarget scale, TweenOptions options) {
    return Tween(From(node, TweenKind::Scale, scale, std::move(options)));
}

Tween Tween::ScaleFrom(Ref<Node> node, float scale, TweenOptions options) {
    return ScaleFrom(node, Vec2(scale), std::move(options));
}

Tween Tween::ScaleBy(Ref<Node> node, TweenTarget factor, TweenOptions options) {
    // A missing z multiplies by 1 and so leaves the depth scale alone.
    const auto begin = [=] { return Property{node, TweenKind::Scale}.Towards(node->localScale * factor.Or(1)); };
    return Tween(By(node, TweenKind::Scale, std::move(options), begin));
}

Tween Tween::ScaleBy(Ref<Node> node, float factor, TweenOptions options) {
    return ScaleBy(node, Vec2(factor), std::move(options));
}

Tween Tween::PunchScale(Ref<Node> node, TweenTarget amount, TweenOptions options) {
    // Wobble does its own fading and expects t to run evenly.
    options.ease = Ease::Linear;
    const auto begin = [=]() -> Apply {
        // `rest` is read once, as the tween begins, and every step is set from it, so the swings
        // do not pile up.
        return [=, rest = node->localScale](float t) { node->localScale = rest + amount.Or(0) * Wobble(t); };
    };
    return Tween(By(node, TweenKind::Scale, std::move(options), begin));
}

Tween Tween::RotateTo(Ref<Node> node, Vec3 degrees, TweenOptions options) {
    return Tween(To(node, TweenKind::Rotate, degrees, std::move(options)));
}

Tween Tween::RotateFrom(Ref<Node> node, Vec3 degrees, TweenOptions options) {
    return Tween(From(node, TweenKind::Rotate, degrees, std::move(options)));
}

Tween Tween::RotateBy(Ref<Node> node, Vec3 degrees, TweenOptions options) {
    const auto begin = [=]() -> Apply {
        // Scales the angles instead of blending two rotations, so 720 degrees really turns twice.
        // It works on the local rotation whatever options.local says.
        return [=, start = node->localRotation](float t) { node->localRotation = start * FromEuler(degrees * t); };
    };
    return Tween(By(node, TweenKind::Rotate, std::move(options), begin));
}

Tween Tween::Value(Ref<Node> node, float from, float to, std::function<void(float)> apply, TweenOptions options) {
    // std::lerp gives exactly `to` at 1, and goes beyond it when the ease overshoots.
    const auto begin = [=]() -> Apply { return [=](float t) { apply(std::lerp(from, to, t)); }; };
    return Tween({.node = node, .kind = TweenKind::Value, .options = std::move(options), .begin = begin});
}

void Tween::Stop(Ref<Node> node) {
    Runner().Stop([&](const TweenState& tween) { return tween.node == node; });
}

void Tween::Stop(Ref<Node> node, TweenKind kind) {
    Runner().Stop([&](const TweenState& tween) { return tween.node == node && tween.kind == kind; });
}

void Tween::Stop(Ref<Node> node, std::string_view name) {
    Runner().Stop([&](const TweenState& tween) { return tween.node == node && tween.options.name == name; });
}

void Tween::StopInTree(Ref<Node> root) {
    for (const Ref<Node>& node : root->Tree()) Stop(node);
}

void Tween::StopNamed(std::string_view name) {
    Runner().Stop([&](const TweenState& tween) { return tween.options.name == name; });
}

void Tween::StopAll() {
    Runner().Stop([](const TweenState&) { return true; });
}

int Tween::Count() {
    return Runner().Count([](const TweenState&) { return true; });
}

int Tween::Count(Ref<Node> node) {
    return Runner().Count([&](const TweenState& tween) { return tween.node == node; });
}

int Tween::CountNamed(std::string_view name) {
    return Runner().Count([&](const TweenState& tween) { return tween.options.name == name; });
}

bool Tween::Running() const {
    return _state && _state->Running();
}

void Tween::Stop() const {
    // Only marks the shared state; the node is not touched.
    if (Running()) _state->status = TweenState::Status::Stopped;
}

TweenOptions* Tween::Options() const {
    // Points into the shared state, so it is good only while something still holds that state.
    return Running() ? &_state->options : nullptr;
}

void Tween::Delay(float seconds) const {
    if (!Running()) return;
    _state->status = TweenState::Status::Delayed;
    // Replaces the delay that the tween was made with. Clearing both clocks makes the wait count
    // from now and the pass start from 0.
    _state->options.delay = seconds;
    _state->waited = 0;
    _state->elapsed = 0;
}

void Tween::Pause(bool paused) const {
    if (Running()) _state->paused = paused;
}

double Tween::Elapsed() const {
    return Running() ? _state->elapsed : 0;
}

void Tween::Seek(double seconds) const {
    // Moves the clock but not the node, and takes the seconds as given, without holding them to
    // the length of a pass.
    if (Running()) _state->elapsed = seconds;
}

bool Tween::await_resume() const {
    // False for a tween that was stopped or replaced, and for a handle on none, which does not
    // wait at all.
    return _state && _state->status == TweenState::Status::Completed;
}

}  // namespace quimbor
