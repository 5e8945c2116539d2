/*
 * Plays moves and colour fades that are set up as components, by giving RueTween a callback that
 * takes a fraction from 0 to 1. Each start puts the first value in place at once, even when a
 * delay follows, and ties the tween to the component's own node. SpriteRendererTween and TMPTween
 * only say which colour ColorTween writes.
 */
#include "core/tween/component_tweens.h"

#include "core/tween/rue_tween.h"
#include "core/utils/numbers.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"

namespace quimbor {

QUIMBOR_COMPONENT(TransformTween);
QUIMBOR_COMPONENT(SpriteRendererTween);
QUIMBOR_COMPONENT(TMPTween);

void TransformTween::Declare(Schema& schema) {
    schema.Field("duration", duration);
    schema.Field("delay", delay);
    schema.Field("initial", initial);
    schema.Field("final", final);
    schema.Field("easing", easing);
    schema.Field("runOnEnable", runOnEnable);
    schema.Message("Do", &TransformTween::Do);
    schema.Message("DoBackwards", &TransformTween::DoBackwards);
}

void TransformTween::OnEnable() {
    if (runOnEnable) Do();
}

void TransformTween::Move(Vec3 from, Vec3 to) {
    const auto place = [from, to, moved = node, curve = easing](float fraction) {
        moved->SetPosition(Utils::Lerp(from, to, Easer::EaseValue(curve, fraction)));
    };
    place(0);
    RueTween::Generic(duration, place, node).Delay(delay);
}

void ColorTween::Declare(Schema& schema) {
    schema.Field("duration", duration);
    schema.Field("delay", delay);
    schema.Field("initial", initial);
    schema.Field("final", final);
}

void ColorTween::OnEnable() {
    // The ends are read from the component on every step, so changing them changes a running fade;
    // Move copies its points and easing instead.
    const auto paint = [self = Ref(this)](float fraction) {
        self->Subject() = Utils::Lerp(self->initial, self->final, fraction);
    };
    paint(0);
    RueTween::Generic(duration, paint, node).Delay(delay);
}

Color& SpriteRendererTween::Subject() {
    return node->Get<Sprite>()->color;
}

Color& TMPTween::Subject() {
    return node->Get<RichText>()->color;
}

}  // namespace quimbor
