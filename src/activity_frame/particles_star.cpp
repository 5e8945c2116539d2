/*
 * Runs the reward star as two tweens, a timer and a fade that share one sprite. Play puts the star
 * back at its start before moving it; when the rise is over, the fade and the completion callback
 * start together, so the callback doesn't wait for the star to vanish.
 */
#include "activity_frame/particles_star.h"

#include "engine/render/particles.h"
#include "engine/tween/tween.h"

namespace quimbor {
namespace {

constexpr float kRiseSeconds = 1;
constexpr int kFadeSteps = 10;
constexpr float kFadeStepSeconds = 0.03f;

}  // namespace

QUIMBOR_COMPONENT(IParticlesStar);

void IParticlesStar::OnCreate() {
    _estrella = node->Child("EstrellaInicial")->Get<Sprite>();
    _estrella->visible = false;
}

void IParticlesStar::Play() {
    const Ref<Node> star = _estrella->node;
    _estrella->visible = true;
    star->localPosition = {0, -1500, 0};
    star->localScale = Vec3(1);
    Tween::MoveTo(star, Vec3(0, 0, -1), {.time = kRiseSeconds, .local = true});
    Tween::ScaleTo(star, Vec3(8), {.time = kRiseSeconds});

    node->Child("PEstrellaAmarilla")->Get<Particles>()->Stop();
    for (const auto& sparks : node->GetAllInTree<Particles>()) sparks->Play();

    After(kRiseSeconds, [this] {
        StartRoutine(HideStar());
        Complete();
    });
}

void IParticlesStar::HideStars() {
    _estrella->visible = false;
    Complete();
}

void IParticlesStar::Complete() const {
    if (OnCompleteCallback) OnCompleteCallback();
}

Routine<> IParticlesStar::HideStar() {
    // Alpha goes from 0.9 down to 0 in ten steps of 0.03 seconds, about 0.3 seconds in all.
    for (int step = kFadeSteps - 1; step >= 0; --step) {
        _estrella->color.a = static_cast<float>(step) / kFadeSteps;
        co_await Seconds(kFadeStepSeconds);
    }
    _estrella->visible = false;
    // Play makes the sprite visible but leaves its alpha alone, so without this the next star
    // would rise unseen.
    _estrella->color.a = 1;
}

}  // namespace quimbor
