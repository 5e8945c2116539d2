#pragma once

namespace quimbor {

class Data;

// How a change speeds up and slows down. In starts slowly, Out ends slowly; Back and Elastic overshoot.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Exactly 0 at or before a progress of 0, and exactly 1 at or after 1.
float Eased(Ease ease, float progress);

// By its name: "Linear", "OutBack".
void Read(const Data& data, Ease& ease);

}  // namespace quimbor
