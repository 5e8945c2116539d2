#pragma once

#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "engine/tween/ease.h"

namespace quimbor {

// Repeat jumps back to the start after each pass; PingPong goes back the way it came. Both run until stopped.
enum class Loop { None, Repeat, PingPong };

// Give the fields in this order.
struct TweenOptions {
    float time = 1;
    float delay = 0;
    Ease ease = Ease::OutExpo;
    Loop loop = Loop::None;
    // Positions and rotations are the world's unless this is set. Scales are always local.
    bool local = false;
    // Time passes this many times as fast for it, though not for its delay.
    float speed = 1;
    // It keeps the real pace, and goes on while time is stopped.
    bool unscaled = false;
    // Only its handle sees it: it replaces no tween, none replaces it or adds to it, and Stop and Count pass it by,
    // StopAll included. So it outlives a scene change if its node does.
    bool apart = false;
    std::string name;
    std::function<void()> onStep;
    // At the end of every pass. Never for a tween that was stopped or replaced.
    std::function<void()> onComplete;
};

enum class TweenKind { Move, Scale, Rotate, Value };

// A point or a scale given with or without its z. Without, the node keeps the z that it has.
struct TweenTarget {
    TweenTarget(Vec3 xyz) : xy(xyz), z(xyz.z) {}
    TweenTarget(Vec2 xy) : xy(xy) {}
    TweenTarget(float x, float y, float z) : xy(x, y), z(z) {}
    TweenTarget(float x, float y) : xy(x, y) {}

    Vec3 Or(float currentZ) const { return {xy, z.value_or(currentZ)}; }

    Vec2 xy;
    std::optional<float> z;
};

struct TweenState;

// A handle on one tween, or on none, and the functions that start and stop them:
//
//     co_await Tween::MoveTo(card, home, {.time = 0.5f, .ease = Ease::OutBack, .local = true});
//     Tween::ScaleTo(star, 1.2f, {.time = 0.4f, .loop = Loop::PingPong, .name = "pulse"});
//
// A tween begins when its delay is over, from where the node is then, and ends exactly on its target. As it begins it
// replaces the node's running tween of the same kind, except that a "by" and a "to" add up, and that a value tween only
// replaces one with the same name. It stands still while its node is inactive or time is stopped, or a scene change is
// about to take its node away, and goes with its node.
class Tween {
public:
    // A "from" puts the node at the given value at once and brings it back to where it was.
    static Tween MoveTo(Ref<Node> node, TweenTarget position, TweenOptions options = {});
    static Tween MoveFrom(Ref<Node> node, TweenTarget position, TweenOptions options = {});
    static Tween MoveBy(Ref<Node> node, TweenTarget offset, TweenOptions options = {});
    // At an even speed along the curve, before easing. Curve::Through makes one from points.
    static Tween MoveAlong(Ref<Node> node, Curve path, TweenOptions options = {});

    // One number stands for x and y. ScaleBy multiplies.
    static Tween ScaleTo(Ref<Node> node, TweenTarget scale, TweenOptions options = {});
    static Tween ScaleTo(Ref<Node> node, float scale, TweenOptions options = {});
    static Tween ScaleFrom(Ref<Node> node, TweenTarget scale, TweenOptions options = {});
    static Tween ScaleFrom(Ref<Node> node, float scale, TweenOptions options = {});
    static Tween ScaleBy(Ref<Node> node, TweenTarget factor, TweenOptions options = {});
    static Tween ScaleBy(Ref<Node> node, float factor, TweenOptions options = {});
    // The scale springs out by that much and wobbles back to what it was. The ease is not used.
    static Tween PunchScale(Ref<Node> node, TweenTarget amount, TweenOptions options = {});

    // In degrees. "To" and "from" go the short way round; "by" turns about the node's own axes, as far as it is told.
    static Tween RotateTo(Ref<Node> node, Vec3 degrees, TweenOptions options = {});
    static Tween RotateFrom(Ref<Node> node, Vec3 degrees, TweenOptions options = {});
    static Tween RotateBy(Ref<Node> node, Vec3 degrees, TweenOptions options = {});

    // Hands the value to `apply` at every step. The node is only its owner.
    static Tween Value(Ref<Node> node, float from, float to, std::function<void(float)> apply,
                       TweenOptions options = {});

    // Stopping leaves the node where it is.
    static void Stop(Ref<Node> node);
    static void Stop(Ref<Node> node, TweenKind kind);
    static void Stop(Ref<Node> node, std::string_view name);
    static void StopInTree(Ref<Node> root);
    static void StopNamed(std::string_view name);
    static void StopAll();

    // Delayed and looping tweens count; those of inactive nodes do not.
    static int Count();
    static int Count(Ref<Node> node);
    static int CountNamed(std::string_view name);

    Tween() = default;
    // Until it completes, or is stopped or replaced.
    bool Running() const;
    // Harmless on none, as are those below.
    void Stop() const;

    // To change it as it runs; they take effect from the next step. Null once it has ended.
    TweenOptions* Options() const;
    // Waits that long from now, and then begins again.
    void Delay(float seconds) const;
    // While paused it keeps its place, and its delay.
    void Pause(bool paused) const;
    // Seconds into the present pass; 0 on none.
    double Elapsed() const;
    void Seek(double seconds) const;

    // Awaiting waits until it no longer runs, and gives whether it completed.
    bool await_ready() const { return !Running(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) const {
        waiting.promise().WaitFor(While([tween = *this] { return tween.Running(); }));
    }
    bool await_resume() const;

private:
    explicit Tween(TweenState state);

    std::shared_ptr<TweenState> _state;
};

}  // namespace quimbor
