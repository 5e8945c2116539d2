/*
 * Builds a table of eased values for each curve but the linear one, and looks fractions up in it.
 * MakeTable samples an engine curve and bends it through the tuned values of kTunings. Read and
 * EaseValue both take a position in a list for the EasingTypes value, so the enum, kTunings and
 * kValues must keep one order.
 */
#include "core/tween/easer.h"

#include <array>
#include <cmath>

#include "engine/scene/data.h"
#include "engine/tween/ease.h"

namespace quimbor {
namespace {

constexpr int kSteps = Easer::kSteps;
// In steps out of 2400: 240 is a tenth of the way, 600 a quarter. They must rise, since MakeTable
// divides by the gaps, and run from 0 to kSteps, or some entries would never be written.
constexpr std::array kKnots{0, 240, 600, 1200, 1800, 2160, kSteps};

// One of the engine's curves, bent so that it passes through these values at the knots.
struct Tuning {
    std::string_view name;
    Ease shape;
    std::array<float, kKnots.size()> values;
};

// In the order of EasingTypes.
constexpr Tuning kTunings[] = {
    {"Linear", Ease::Linear, {0, 0.1, 0.25, 0.5, 0.75, 0.9, 1}},
    {"InSine", Ease::InQuad, {0, 0.0100, 0.0624, 0.2498, 0.5620, 0.8093, 0.9992}},
    {"OutSine", Ease::OutQuad, {0, 0.1899, 0.4373, 0.7498, 0.9373, 0.9899, 1}},
    {"InOutSine", Ease::InOutSine, {0, 0.0280, 0.1561, 0.4997, 0.8434, 0.9718, 1}},
    {"InCubic", Ease::InCubic, {0, 0.0013, 0.0170, 0.1247, 0.4244, 0.7665, 0.9991}},
    {"OutCubic", Ease::OutCubic, {0, 0.2359, 0.5786, 0.8695, 0.9801, 0.9980, 1}},
    {"InOutCubic", Ease::InOutCubic, {0, 0.0044, 0.0619, 0.4918, 0.9377, 0.9962, 1}},
    {"InElastic", Ease::InElastic, {0, 0.0020, -0.0084, -0.0121, 0.0939, -0.2196, 0.9922}},
    {"OutElastic", Ease::OutElastic, {0, 1.2364, 0.9290, 1.0221, 1.0045, 0.9950, 1}},
    {"InOutElastic", Ease::InOutElastic, {0, -0.0004, -0.0003, 0.5410, 1.0077, 1.0062, 1}},
    {"InBack", Ease::InBack, {0, -0.0072, -0.0559, -0.0874, 0.2045, 0.6733, 0.9988}},
    {"OutBack", Ease::OutBack, {0, 0.3118, 0.7714, 1.0845, 1.0582, 1.0087, 1}},
    {"InOutBack", Ease::InOutBack, {0, -0.0374, -0.1030, 0.4992, 1.1016, 1.0370, 1}},
    {"InBounce", Ease::InBounce, {0, 0.0209, 0.0444, 0.1977, 0.5167, 0.9253, 1}},
    {"OutBounce", Ease::OutBounce, {0, 0.0724, 0.4715, 0.7936, 0.9614, 0.9675, 0.9995}},
    {"InOutBounce", Ease::InOutBounce, {0, 0.0310, 0.1208, 0.5000, 0.8903, 0.9724, 0.9996}},
};

Easer::Values MakeTable(EasingTypes type) {
    const Tuning& tuning = kTunings[static_cast<size_t>(type)];
    const auto shape = [&](int step) { return Eased(tuning.shape, static_cast<float>(step) / kSteps); };
    const auto bend = [&](size_t knot) { return tuning.values.at(knot) - shape(kKnots.at(knot)); };
    Easer::Values table;
    for (size_t knot = 0; knot + 1 < kKnots.size(); ++knot) {
        const int first = kKnots.at(knot), last = kKnots.at(knot + 1);
        for (int step = first; step <= last; ++step) {
            // Between knots the two bends are mixed by distance: step 420 lies halfway from 240 to
            // 600 and takes half of each. A knot shared by two spans is written twice, with its
            // tuned value both times.
            const float along = static_cast<float>(step - first) / (last - first);
            // The clamp below goes by the order of Ease: shapes from InBack up to, but not
            // including, InBounce may leave the range 0 to 1, the others may not.
            const float value = shape(step) + Lerp(bend(knot), bend(knot + 1), along);
            // Bending must not make a curve overshoot where its shape does not.
            table.at(step) = tuning.shape < Ease::InBack || tuning.shape >= Ease::InBounce ? Clamp01(value) : value;
        }
    }
    return table;
}

}  // namespace

// Filled while statics are initialised, so a static initialiser in another source file cannot
// count on finding them ready.
const Easer::Values Easer::InSineValues = MakeTable(EasingTypes::InSine);
const Easer::Values Easer::InElasticValues = MakeTable(EasingTypes::InElastic);
const Easer::Values Easer::InBackValues = MakeTable(EasingTypes::InBack);
const Easer::Values Easer::InBounceValues = MakeTable(EasingTypes::InBounce);
const Easer::Values Easer::InCubicValues = MakeTable(EasingTypes::InCubic);
const Easer::Values Easer::OutSineValues = MakeTable(EasingTypes::OutSine);
const Easer::Values Easer::OutElasticValues = MakeTable(EasingTypes::OutElastic);
const Easer::Values Easer::OutBackValues = MakeTable(EasingTypes::OutBack);
const Easer::Values Easer::OutBounceValues = MakeTable(EasingTypes::OutBounce);
const Easer::Values Easer::OutCubicValues = MakeTable(EasingTypes::OutCubic);
const Easer::Values Easer::InOutSineValues = MakeTable(EasingTypes::InOutSine);
const Easer::Values Easer::InOutElasticValues = MakeTable(EasingTypes::InOutElastic);
const Easer::Values Easer::InOutBackValues = MakeTable(EasingTypes::InOutBack);
const Easer::Values Easer::InOutBounceValues = MakeTable(EasingTypes::InOutBounce);
const Easer::Values Easer::InOutCubicValues = MakeTable(EasingTypes::InOutCubic);

namespace {

// In the order of EasingTypes; Linear has none.
constexpr std::array<const Easer::Values*, std::size(kTunings)> kValues{
    nullptr,
    &Easer::InSineValues,
    &Easer::OutSineValues,
    &Easer::InOutSineValues,
    &Easer::InCubicValues,
    &Easer::OutCubicValues,
    &Easer::InOutCubicValues,
    &Easer::InElasticValues,
    &Easer::OutElasticValues,
    &Easer::InOutElasticValues,
    &Easer::InBackValues,
    &Easer::OutBackValues,
    &Easer::InOutBackValues,
    &Easer::InBounceValues,
    &Easer::OutBounceValues,
    &Easer::InOutBounceValues,
};

}  // namespace

void Read(const Data& data, EasingTypes& type) {
    // The name must match exactly, capitals included; its place in kTunings, 11 for OutBack,
    // becomes the enum value.
    const auto tuning = std::ranges::find(kTunings, data.Text(), &Tuning::name);
    if (tuning == std::end(kTunings)) data.Expected("an easing, such as OutBack");
    type = static_cast<EasingTypes>(tuning - kTunings);
}

float Easer::EaseValue(EasingTypes type, float delta) {
    // What is not a number has to be caught before the cast below, whose result would be
    // undefined. Exactly 1 goes on to the table, so InSine gives 0.9992 there but 1 for anything
    // above.
    if (std::isnan(delta) || delta > 1) return 1;
    if (delta < 0) return 0;
    const auto index = static_cast<size_t>(type);
    // Linear has no table and gives the fraction back, as does a value outside the enum.
    if (index >= kValues.size() || !kValues[index]) return delta;
    // The cast rounds down: 0.5 reads entry 1200, while 0.0004 is 0.96 of a step and reads entry
    // 0.
    return kValues[index]->at(static_cast<int>(delta * kSteps));
}

}  // namespace quimbor
