/*
 * Fits the background and bar to the screen and shows progress as the bar's horizontal scale. That
 * scale is the only record of progress: the letter animation reads it back on every tremble to
 * decide how far along the word to go.
 */
#include "activity_frame/loading_screen.h"

#include "core/globals.h"
#include "engine/random.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"

namespace quimbor {
namespace {

constexpr float kTrembleSeconds = 0.1f;
constexpr float kMostShift = 0.25f;
constexpr float kMostTiltDegrees = 5;
constexpr int kUsualBarWidth = 516;

}  // namespace

QUIMBOR_COMPONENT(ILoadingScreen);

void ILoadingScreen::Declare(Schema& schema) {
    schema.Field("angleMultiplier", AngleMultiplier);
    schema.Field("curveScale", CurveScale);
    schema.Field("colors", colors);
}

void ILoadingScreen::OnCreate() {
    const Vec2 screen(Globals::screenWidth, Globals::screenHeight);
    const Ref<Node> background = node->Child("Background");
    background->localScale = {screen / background->Get<Sprite>()->Size(), 1};

    const Ref<Node> bar = node->Child("ProgressBar");
    _progressBarGraphic = bar->Child("ProgressBarBG/ProgressBarGraphic");
    // Measured before the bar is emptied below, since a scale of 0 would leave no width to divide
    // by.
    const float width = _progressBarGraphic->Get<Sprite>()->WorldBounds().Size().x;
    bar->localScale = {width > 0 ? screen.x / width : Globals::screenWidth / kUsualBarWidth, 1, 1};
    _progressBarGraphic->localScale = {0, 0.5f, 1};
}

void ILoadingScreen::Start() {
    if (const Ref<Node> text = node->FindChild("ProgressText")) StartRoutine(AnimateText(text->Get<RichText>()));
}

float ILoadingScreen::Progress() const {
    return _progressBarGraphic->localScale.x;
}

void ILoadingScreen::SetProgress(float progress) {
    _progressBarGraphic->localScale.x = progress;
}

Routine<> ILoadingScreen::LoadNextScene() {
    SetProgress(0);
    co_await Globals::LoadSceneAsync();
}

Routine<> ILoadingScreen::AnimateText(Ref<RichText> text) {
    // Every tremble starts from here, so that no letter drifts.
    const std::vector<TextCharacter> atRest(text->Characters().begin(), text->Characters().end());
    if (atRest.empty()) co_return;
    co_await Until([this] { return Progress() != 0; });

    for (int current = 0;;) {
        // With 10 letters and progress 0.35 this is 3.5, so letters 0 to 3 tremble while the
        // colour cycles through 0 to 2.
        const float reached = Clamp01(Progress()) * atRest.size();
        for (int i = 0; i < reached; ++i) {
            if (atRest.at(i).visible) text->SetCorners(i, Trembled(atRest.at(i).corners));
        }
        if (atRest.at(current).visible) text->Paint(current, Random::Pick(colors));
        // The floor of 1 avoids a remainder by zero while less than one whole letter is reached.
        current = (current + 1) % std::max(static_cast<int>(reached), 1);
        co_await Seconds(kTrembleSeconds);
    }
}

ILoadingScreen::Corners ILoadingScreen::Trembled(Corners corners) const {
    // Corners 0 and 2 must be diagonal opposites for their midpoint to be the letter's centre.
    const Vec3 center = (corners[0] + corners[2]) / 2.0f;
    const Vec3 shift{Random::Range(-kMostShift, kMostShift), Random::Range(-kMostShift, kMostShift), 0};
    const Quat tilt = FromEuler({0, 0, Random::Range(-kMostTiltDegrees, kMostTiltDegrees) * AngleMultiplier});
    // Rotating the offset from the centre tilts the letter in place instead of swinging it around
    // the text's origin.
    for (Vec3& corner : corners) corner = center + shift * CurveScale + tilt * (corner - center);
    return corners;
}

}  // namespace quimbor
