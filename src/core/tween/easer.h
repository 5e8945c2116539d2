#pragma once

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
};

}  // namespace quimbor
