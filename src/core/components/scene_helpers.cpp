/*
 * Four independent components for a scene's nodes: a stored action, a camera fitted to the design
 * width, a press logger and a button that ignores clear pixels. The camera is fitted again at each
 * update, whereas the logger's rectangle and the button's picture are taken once, in Start.
 */
#include "core/components/scene_helpers.h"

#include "core/globals.h"
#include "core/utils/numbers.h"
#include "engine/input/button.h"
#include "engine/input/input.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

namespace quimbor {

QUIMBOR_COMPONENT(CallBackComponent);
QUIMBOR_COMPONENT(AdjustResolution);
QUIMBOR_COMPONENT(CanvasController);
QUIMBOR_COMPONENT(AlphaThresholdSwitcher);

void CallBackComponent::Declare(Schema& schema) {
    schema.Message("Callback", &CallBackComponent::Callback);
}

void CallBackComponent::Callback() {
    // A copy, since the action may switch this component off.
    if (const auto call = action) call();
}

void AdjustResolution::Declare(Schema& schema) {
    schema.Field("posAdjust", posAdjust);
}

void AdjustResolution::Update() {
    const Ref<Camera> camera = node->Get<Camera>();
    // The size is half the view's height: at 16:9 it is 640 / (16/9) = 360, at 4:3 it is 480.
    camera->size = Globals::screenWidth / 2.0f / camera->Aspect();
    // At 4:3 with posAdjust 1, y is 360 - 480 = -120, so the top edge stays at 360. The home's own
    // y is not used.
    node->SetPosition({_home->x, (Globals::screenSize - camera->size) * posAdjust, _home->z});
}

void CanvasController::Start() {
    _canvasRect = Rect::Around(Vec2(0), Scene::Get("CanvasSprite")->Get<Sprite>()->WorldBounds().Size());
}

void CanvasController::Update() {
    if (Input::Down() && _canvasRect.Contains(Input::WorldPosition())) Log::Info("INSIDE");
}

void AlphaThresholdSwitcher::Declare(Schema& schema) {
    schema.Field("alphaThreshold", alphaThreshold);
}

void AlphaThresholdSwitcher::Start() {
    const Ref<Sprite> sprite = node->TryGet<Sprite>();
    const Ref<Button> button = node->TryGet<Button>();
    if (!button || !sprite || !sprite->GetPicture() || !Utils::InBetween(alphaThreshold, 0.1f, 0.9f)) return;

    // Read once and held by the lambda, so a press costs only a pixel lookup.
    const Bitmap picture = Bitmap::ReadPng(Assets::Locate(sprite->GetPicture()->key, Picture::kKind).path);
    button->takesPressAt = [sprite, picture, least = alphaThreshold](Vec3 worldPoint) {
        const Rect area = sprite->LocalRect();
        const Vec2 point = sprite->node->ToLocal(worldPoint);
        if (!area.Contains(point)) return false;
        const Vec2 across = (point - area.min) / area.Size();
        // Local y grows upwards but picture rows run downwards, hence the flip. Scaling by size
        // less 1 keeps the far edge inside: for a width of 100, across 1 gives column 99.
        const int x = across.x * (picture.Width() - 1), y = (1 - across.y) * (picture.Height() - 1);
        return picture.At(x, y).ToColor().a >= least;
    };
}

}  // namespace quimbor
