/*
 * Animates the parts of the logo in routines that are all started together and told apart by their
 * delays. Only the slogan's routine is awaited, so its end is the end of Animate, whether or not
 * the other parts have settled. Each part eases towards its resting state and is then set exactly
 * on it.
 */
#include "shell/logo.h"

#include "engine/render/sprite.h"

namespace quimbor {
namespace {

// Indices among the node's children: 0 to 7 are letters, 8 the star and 9 the dot, so the order in
// the scene matters.
constexpr int kLetters = 8, kStar = 8, kDot = 9;
constexpr Vec2 kStarHome{285, 12};

}  // namespace

QUIMBOR_COMPONENT(Velmoria);

Routine<> Velmoria::Animate() {
    // The first letter sets off after 0.2 s and the eighth after 1.6 s, before the star at 2 s.
    for (int letter = 0; letter < kLetters; ++letter) StartRoutine(RotateLetter(letter, 0.2f * (letter + 1)));
    StartRoutine(SpiralStar(2));
    StartRoutine(ScaleDot(4));
    co_await AlphaSlogan(5);
}

Routine<> Velmoria::RotateLetter(int letterIndex, float delay) {
    co_await Seconds(delay);
    const Ref<Node> letter = node->Child(letterIndex);
    // From -180 to 180, so that each angle takes the short way.
    Vec3 angles = glm::mod(ToEuler(letter->localRotation) + 180.0f, 360.0f) - 180.0f;
    while (glm::length(angles) > 0.1f) {
        angles = Lerp(angles, Vec3(0), Time::Delta());
        letter->localRotation = FromEuler(angles);
        co_await NextFrame();
    }
    letter->localRotation = FromEuler(Vec3(0));
}

Routine<> Velmoria::SpiralStar(float delay) {
    co_await Seconds(delay);
    const Ref<Node> star = node->Child(kStar);
    // The star's place is kept as an angle and a radius around its home, so the spiral begins
    // wherever the scene has put it.
    const Vec2 away = Vec2(star->localPosition) - kStarHome;
    const float startAngle = std::atan2(away.y, away.x);
    float radius = glm::length(away);
    float turned = 0;
    // The haste is added to the share by which the radius shrinks, 0.25 more after 100 frames, so
    // the last stretch does not drag on.
    for (float haste = 0; glm::distance(Vec2(star->localPosition), kStarHome) > 1; haste += 0.0025f) {
        turned = Lerp(turned, 360.0f, Time::Delta() * 1.8f);
        const float angle = startAngle + glm::radians(turned);
        star->localPosition = {kStarHome + radius * Vec2(std::cos(angle), std::sin(angle)), star->localPosition.z};
        co_await NextFrame();
        radius = Lerp(radius, 0.0f, Time::Delta() + haste);
    }
    star->localPosition = {kStarHome, -2};
}

Routine<> Velmoria::ScaleDot(float delay) {
    co_await Seconds(delay);
    const Ref<Node> dot = node->Child(kDot);
    while (glm::distance(dot->localScale, Vec3(1)) > 0.1f) {
        // A tenth of what remains in each frame, whatever its length: from 0 the scale goes to
        // 0.1, 0.19, 0.271. It would never quite arrive, hence the threshold and the final
        // assignment.
        dot->localScale = Lerp(dot->localScale, Vec3(1), 0.1f);
        co_await NextFrame();
    }
    dot->localScale = Vec3(1);
}

Routine<> Velmoria::AlphaSlogan(float delay) {
    co_await Seconds(delay);
    const Ref<Sprite> slogan = node->Child("slogan")->Get<Sprite>();
    for (float alpha = Time::Delta(); alpha < 1; alpha += 0.02f) {
        slogan->color.a = alpha;
        co_await NextFrame();
    }
    slogan->color = colors::kWhite;
    co_await Seconds(1);
}

}  // namespace quimbor
