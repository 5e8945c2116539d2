#pragma once

#include <array>

namespace quimbor {

class Data;

// clang-format off
enum class EasingTypes {
    Linear,
    InSine, OutSine, InOutSine,
    InCubic, OutCubic, InOutCubic,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on
// By its name.
void Read(const Data& data, EasingTypes& type);

// The hand-tuned curves of value tweens, looked up in tables. Unlike the engine's, some stop just short of 1.
class Easer {
public:
    // 0 before the start; 1 past the end, and for what is not a number.
    static float EaseValue(EasingTypes type, float delta);

    static constexpr int kSteps = 2400;
    // Entry i is the eased value at i / kSteps; there is no blending between entries.
    using Values = std::array<float, kSteps + 1>;
    static const Values InSineValues, InElasticValues, InBackValues, InBounceValues, InCubicValues;
    static const Values OutSineValues, OutElasticValues, OutBackValues, OutBounceValues, OutCubicValues;
    static const Values InOutSineValues, InOutElasticValues, InOutBackValues, InOutBounceValues, InOutCubicValues;
};

}  // namespace quimbor
