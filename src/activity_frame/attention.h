#pragma once

#include "engine/render/sprite.h"
#include "engine/routines/routine.h"
#include "engine/tween/tween.h"

namespace quimbor {

// The ways in which an activity draws the child's eye to something.

struct PulseOptions {
    // The largest size, against its own.
    Vec2 scale{1.2f};
    // From its own size to the largest.
    float half = 0.3f;
    float delay = 0;
};

// Grows and shrinks for as long as the tween runs.
Tween Pulse(Ref<Node> node, PulseOptions options = {});
// Pulses until `until` is over, and is then its own size again.
Routine<> PulseUntil(Ref<Node> node, Wait until, PulseOptions options = {});
// Grows and shrinks `times` times.
Routine<> PulseTimes(Ref<Node> node, int times, PulseOptions options = {});

// Shows and hides it `times` times, `seconds` apart, and leaves it hidden.
Routine<> Blink(Ref<Renderer> renderer, int times, float seconds);
// Fades it out and in again and again for `seconds`, and leaves it opaque.
Routine<> Flicker(Ref<Sprite> sprite, float seconds, float period = 0.4f);
// Shows a glow that fades out and in until `until` is over, and then hides it.
Routine<> GlowUntil(Ref<Sprite> glow, Wait until, float period = 0.4f);

// The scale of a button that breathes while it waits to be pressed, set at every frame: between 1 and 1.2.
float Breathing();

}  // namespace quimbor
