#pragma once

#include "engine/render/screen.h"
#include "engine/scene/component.h"

namespace quimbor {

class Texture;

// An orthographic view along +z, centred on its node. The one tagged "MainCamera" fills the screen; one with a target
// draws into that.
//
// Viewport points run from (0, 0) at the bottom left to (1, 1). The z of a screen or viewport point is its depth: how
// far it lies beyond the camera.
class Camera : public Component {
public:
    // Half the height of the view, in world units.
    float size = 360;
    // Only what lies between these depths is seen.
    float nearPlane = -1000;
    float farPlane = 2000;
    Color background = colors::kSky;
    // While this is set, the texture shows what the camera sees wherever it is drawn. Capture reads it back.
    std::shared_ptr<const Texture> target;
    // When set, the camera sees this node's tree and nothing else.
    Ref<Node> only;

    // The active camera tagged "MainCamera", or none.
    static Ref<Camera> Main();

    // Of the screen, or of the target.
    Vec2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }
    // What is in view, in world units.
    Rect View() const;

    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec2 point, float depth = 0) const;
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec2 point, float depth = 0) const;

    // Draws what the camera sees now, at its pixel size.
    Bitmap Capture();

    void Declare(Schema& schema) override;
};

// Fits the camera on its node to the screen: the whole design screen is always in view, and a screen of another shape
// shows more around it.
class ScreenAspect : public Component {
public:
    bool ready = false;

private:
    void OnCreate() override { Fit(); }
    void Update() override { Fit(); }
    void Fit();

    float _widening = 1;
};

}  // namespace quimbor
