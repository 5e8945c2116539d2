/*
 * Works out the rectangle from the outer one each time it is asked, going up through the parents
 * that have a UiRect, so nothing is stored that could grow stale.
 */
#include "engine/ui/ui_rect.h"

#include "engine/render/camera.h"

namespace quimbor {

QUIMBOR_COMPONENT(UiRect);

void UiRect::Declare(Schema& schema) {
    schema.Field("anchorMin", anchorMin);
    schema.Field("anchorMax", anchorMax);
    schema.Field("pivot", pivot);
    schema.Field("offset", offset);
    schema.Field("size", size);
}

Rect UiRect::LocalRect() const {
    // With anchors at 0 and 1 in an outer width of 800, a `size.x` of -40 gives 760, which a pivot
    // of 0.5 spreads from -380 to 380.
    const Vec2 whole = Anchors().Size() + size;
    return {-pivot * whole, (1.0f - pivot) * whole};
}

void UiRect::Place() {
    const Rect anchors = Anchors();
    // The z stays, as it is not part of the layout.
    node->localPosition = {anchors.min + pivot * anchors.Size() + offset, node->localPosition.z};
}

Rect UiRect::Outer() const {
    const Ref<Node> parent = node->Parent();
    if (const Ref<UiRect> outer = parent ? parent->TryGet<UiRect>() : nullptr) return outer->LocalRect();
    const Rect view = Camera::Main() ? Camera::Main()->View() : Rect::Around({}, Screen::kDesignSize);
    if (!parent) return view;
    // The view is in world space, so its corners are brought into the parent's.
    return {parent->ToLocal({view.min, 0}), parent->ToLocal({view.max, 0})};
}

Rect UiRect::Anchors() const {
    const Rect outer = Outer();
    return {outer.min + anchorMin * outer.Size(), outer.min + anchorMax * outer.Size()};
}

}  // namespace quimbor
