/*
 * Builds its effects from tweens and timed waits. A looping tween runs beside the routine while
 * that awaits its condition; then the tween is stopped and the node or sprite, if it still exists,
 * is put back.
 */
#include "activity_frame/attention.h"

#include <algorithm>
#include <cmath>

#include "engine/clock.h"

namespace quimbor {

namespace {

Routine<> FlickerUntil(Ref<Sprite> sprite, Wait until, float period) {
    const auto fade = [sprite](float alpha) { sprite->color.a = alpha; };
    const Tween flicker =
        Tween::Value(sprite->node, 0, 1, fade, {.time = period, .ease = Ease::Linear, .loop = Loop::Repeat});
    co_await until;
    flicker.Stop();
    // Stopping leaves the alpha wherever the loop was, so the colour is set anew; a tint the
    // sprite had is lost as well.
    if (sprite) sprite->color = colors::kWhite;
}

}  // namespace

Tween Pulse(Ref<Node> node, PulseOptions options) {
    return Tween::ScaleTo(node, options.scale,
                          {.time = options.half, .delay = options.delay, .ease = Ease::Linear, .loop = Loop::PingPong});
}

Routine<> PulseUntil(Ref<Node> node, Wait until, PulseOptions options) {
    const Tween pulse = Pulse(node, options);
    co_await until;
    pulse.Stop();
    // Not awaited: the routine is over while the node still takes `half` seconds to return to its
    // size.
    if (node) Tween::ScaleTo(node, 1, {.time = options.half, .ease = Ease::Linear});
}

Routine<> PulseTimes(Ref<Node> node, int times, PulseOptions options) {
    // The delay precedes the growing but not the shrinking: three default pulses take 3 * (0.3 +
    // 0.3) = 1.8 seconds.
    const TweenOptions half = {.time = options.half, .delay = options.delay, .ease = Ease::Linear};
    for (int pulse = 0; pulse < times; ++pulse) {
        co_await Tween::ScaleTo(node, options.scale, half);
        co_await Tween::ScaleTo(node, 1, {.time = options.half, .ease = Ease::Linear});
    }
}

Routine<> Blink(Ref<Renderer> renderer, int times, float seconds) {
    for (int blink = 0; blink < times; ++blink) {
        co_await Seconds(seconds);
        renderer->visible = true;
        co_await Seconds(seconds);
        renderer->visible = false;
    }
}

Routine<> Flicker(Ref<Sprite> sprite, float seconds, float period) {
    co_await FlickerUntil(sprite, Seconds(seconds), period);
}

Routine<> GlowUntil(Ref<Sprite> glow, Wait until, float period) {
    glow->visible = true;
    co_await FlickerUntil(glow, std::move(until), period);
    if (glow) glow->visible = false;
}

float Breathing() {
    // The sum runs from -0.5 to 1.5, so the scale rests at 1 while the sine is below 0.5 and stays
    // at 1.2 from 0.7 up.
    return std::clamp(static_cast<float>(std::sin(Time::Now())) + 0.5f, 1.0f, 1.2f);
}

}  // namespace quimbor
