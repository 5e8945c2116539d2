#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/scene/data.h"

namespace quimbor {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;

float Back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Elastic(float t, float period) {
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / period);
}

// Four arcs of a ball, played backwards: each is a quarter as high as the next.
float Bounce(float t) {
    const float x = 2.75f * (1 - t);
    const auto arc = [x](float top, float halfWidth) { return halfWidth * halfWidth - (x - top) * (x - top); };
    return std::max({arc(0, 1), arc(1.5f, 0.5f), arc(2.25f, 0.25f), arc(2.625f, 0.125f)});
}

// A family is given by its In curve: Out is that curve turned round, and InOut is one after the other.
struct Family {
    std::string_view name;
    float (*in)(float);
    // The first half of InOut, where it is not the In curve.
    float (*half)(float) = in;
};

// In the order of Ease.
constexpr std::array<Family, 9> kFamilies = {{
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Expo", [](float t) { return (std::exp2(10 * t) - 1) / 1023; }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Back", [](float t) { return Back(t, kOvershoot); }, [](float t) { return Back(t, 1.525f * kOvershoot); }},
    {"Elastic", [](float t) { return Elastic(t, 0.3f); }, [](float t) { return Elastic(t, 0.45f); }},
    {"Bounce", Bounce},
}};
constexpr std::array<std::string_view, 3> kDirections = {"In", "Out", "InOut"};

}  // namespace

float Eased(Ease ease, float progress) {
    if (progress <= 0) return 0;
    if (!(progress < 1)) return 1;
    if (ease == Ease::Linear) return progress;

    const size_t index = static_cast<size_t>(ease) - 1;
    const Family& family = kFamilies.at(index / kDirections.size());
    switch (index % kDirections.size()) {
        case 0: return family.in(progress);
        case 1: return 1 - family.in(1 - progress);
        default: return progress < 0.5f ? family.half(2 * progress) / 2 : 1 - family.half(2 - 2 * progress) / 2;
    }
}

void Read(const Data& data, Ease& ease) {
    const std::string name = data.Text();
    ease = Ease::Linear;
    if (name == "Linear") return;
    for (const Family& family : kFamilies) {
        for (const std::string_view direction : kDirections) {
            ease = static_cast<Ease>(static_cast<int>(ease) + 1);
            if (name == std::string(direction).append(family.name)) return;
        }
    }
    data.Expected("an ease such as Linear, InQuad, OutBack or InOutSine");
}

}  // namespace quimbor
