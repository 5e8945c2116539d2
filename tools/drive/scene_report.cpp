/*
 * Describes a node as JSON for a reader that sees only the screen. Bounds are taken in the world,
 * carried to the screen by the main camera, flipped with Screen::FlipY and rounded. Each stage may
 * have nothing to give, so the rectangles are optional until Describe fills in a fallback or
 * leaves the key out.
 */
#include "drive/scene_report.h"

#include "engine/collision/collider.h"
#include "engine/input/button.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"

namespace quimbor {
namespace {

using Json = nlohmann::ordered_json;

Json Numbers(std::initializer_list<float> values) {
    Json list = Json::array();
    // Rounding as a double also removes the tail of a float: 0.1f widens to 0.10000000149, becomes
    // 100 after the multiplication and rounding, and is written as 0.1.
    for (float value : values) list.push_back(Rounded(value));
    return list;
}

std::optional<Bounds> WorldBoundsOf(const Node& node) {
    // The renderer comes first, so a node that has both reports what is drawn; Describe gives the
    // collider separately as `touch`.
    if (const Ref<Renderer> renderer = node.TryGet<Renderer>()) return renderer->WorldBounds();
    if (const Ref<Collider> collider = node.TryGet<Collider>()) return collider->WorldBounds();
    return {};
}

std::optional<Rect> OnScreen(std::optional<Bounds> bounds) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !bounds) return {};
    return Rect{camera->WorldToScreen(bounds->min), camera->WorldToScreen(bounds->max)};
}

}  // namespace

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

std::optional<Rect> ScreenRectOf(const Node& node) {
    return OnScreen(WorldBoundsOf(node));
}

bool IsVisible(const Node& node) {
    const Ref<Renderer> renderer = node.TryGet<Renderer>();
    // Says nothing of the place: a node beyond the edge of the screen can count as visible.
    return renderer && renderer->visible && renderer->ActiveAndEnabled();
}

bool IsTouchable(const Node& node) {
    const Ref<Collider> collider = node.TryGet<Collider>();
    const Ref<Button> button = node.TryGet<Button>();
    // A collider is needed in either case. A button can only rule the node out, by not being
    // enabled.
    return collider && collider->ActiveAndEnabled() && (!button || button->Enabled());
}

Json Describe(const Node& node) {
    const Vec3 position = node.Position();
    const Vec3 scale = node.WorldScale();
    const Ref<Camera> camera = Camera::Main();
    // Without a camera this is the world's x and y, not flipped.
    const Vec2 onScreen = camera ? Screen::FlipY(camera->WorldToScreen(position)) : Vec2(position);
    const std::optional<Rect> rect = ScreenRectOf(node);
    // Before the flip y grows upwards, so the top left corner is min.x with max.y: from (100, 200)
    // to (300, 260) it is (100, 260), with a size of 200 x 60. A node with no rectangle gets its
    // own position and a size of zero.
    const Vec2 corner = rect ? Screen::FlipY({rect->min.x, rect->max.y}) : onScreen;
    const Vec2 size = rect ? rect->Size() : Vec2(0);

    Json entry{{"path", node.Path()},
               {"active", node.Active()},
               {"visible", IsVisible(node)},
               {"tag", node.tag},
               {"position", Numbers({onScreen.x, onScreen.y, position.z})},
               {"scale", Numbers({scale.x, scale.y, scale.z})},
               {"rect", Numbers({corner.x, corner.y, size.x, size.y})},
               {"touchable", IsTouchable(node)}};
    // Where a finger hits it, which may be larger than what is drawn.
    if (const Ref<Collider> collider = node.TryGet<Collider>()) {
        // Given for an inactive collider too, so `touch` alone does not mean that a press would
        // count; `touchable` tells that. Without a camera the key is missing.
        if (const std::optional<Rect> touch = OnScreen(collider->WorldBounds())) {
            const Vec2 touchCorner = Screen::FlipY({touch->min.x, touch->max.y});
            entry["touch"] = Numbers({touchCorner.x, touchCorner.y, touch->Size().x, touch->Size().y});
        }
    }
    if (const Ref<Sprite> sprite = node.TryGet<Sprite>()) entry["sprite"] = sprite->Name();
    if (const Ref<RichText> text = node.TryGet<RichText>()) entry["text"] = text->text;
    return entry;
}

}  // namespace quimbor
