/*
 * Finds the scene's main camera and turns points from world to viewport to screen and back. The
 * conversions rest on View(), a world rectangle worked out at each call from the node, the size
 * and the pixel shape. ScreenAspect changes that view through the size of the camera on its own
 * node.
 */
#include "engine/render/camera.h"

#include "engine/engine.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace quimbor {
namespace {

constexpr std::string_view kMainTag = "MainCamera";

struct MainCamera : Service {
    Ref<Camera> camera;
};

bool IsMain(const Ref<Camera>& camera) {
    return camera && camera->Enabled() && camera->node->Active() && camera->node->tag == kMainTag;
}

}  // namespace

QUIMBOR_COMPONENT(Camera);
QUIMBOR_COMPONENT(ScreenAspect);

Ref<Camera> Camera::Main() {
    // A reference into the service, so the assignments below change what is remembered. It is
    // tested at each call, since the camera may have been switched off or retagged.
    Ref<Camera>& known = TheService<MainCamera>().camera;
    if (IsMain(known)) return known;
    for (const Ref<Node>& tagged : Scene::FindAllWithTag(kMainTag)) {
        known = tagged->TryGet<Camera>();
        if (IsMain(known)) return known;
    }
    return nullptr;
}

Vec2 Camera::PixelSize() const {
    return target ? Vec2(target->Width(), target->Height()) : Screen::Size();
}

Rect Camera::View() const {
    return Rect::Around(node->Position(), 2 * size * Vec2(Aspect(), 1));
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ScreenToWorld(Vec2 point, float depth) const {
    return ViewportToWorld(point / PixelSize(), depth);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Rect view = View();
    return {(Vec2(point) - view.min) / view.Size(), point.z - node->Position().z};
}

Vec3 Camera::ViewportToWorld(Vec2 point, float depth) const {
    const Rect view = View();
    return {view.min + point * view.Size(), node->Position().z + depth};
}

void Camera::Declare(Schema& schema) {
    schema.Field("size", size);
    schema.Field("near", nearPlane);
    schema.Field("far", farPlane);
    schema.Field("background", background);
    schema.Field("only", only);
}

// The size is scaled rather than set, so a zoom that the game has made outlasts a change of the window's shape.
void ScreenAspect::Fit() {
    // A 16:9 design on a 4:3 screen gives 1.33; a screen wider than the design stays at 1.
    const float widening = std::max(1.0f, Screen::kDesignSize.x / Screen::kDesignSize.y / Screen::Aspect());
    // Dividing takes back the last widening: going from 1.33 to 1 multiplies the size by 0.75.
    if (widening != _widening) node->Get<Camera>()->size *= widening / _widening;
    _widening = widening;
    ready = true;
}

}  // namespace quimbor
