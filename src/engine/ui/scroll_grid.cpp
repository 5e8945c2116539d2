/*
 * Each LateUpdate first lets the pointer change `_scrolled` and `_dragging`, then has Arrange
 * clamp the one and use both to place the children and switch their buttons. The clamped value is
 * what the next step starts from.
 */
#include "engine/ui/scroll_grid.h"

#include "engine/input/button.h"
#include "engine/input/input.h"
#include "engine/render/mask.h"
#include "engine/scene/scene.h"

namespace quimbor {
namespace {

// A child's tap wobbles; less than this is no drag.
constexpr float kDragThreshold = 20;
// Distance of the thumb's node from either end of the mask.
constexpr float kThumbMargin = 50;

}  // namespace

QUIMBOR_COMPONENT(ScrollGrid);

void ScrollGrid::Declare(Schema& schema) {
    schema.Field("content", content);
    schema.Field("columns", columns);
    schema.Field("cell", cell);
    schema.Field("thumb", thumb);
}

void ScrollGrid::Clear() {
    for (const Ref<Node>& child : content->Children()) {
        child->SetActive(false);
        // Detaching takes the child out of ChildCount at once, so entries added next start at the
        // first cell.
        child->SetParent(nullptr);
        Destroy(child);
    }
    _scrolled = 0;
}

void ScrollGrid::OnDisable() {
    _grabY.reset();
    _dragging = false;
}

void ScrollGrid::LateUpdate() {
    const Rect view = node->Get<Mask>()->LocalRect();
    FollowPointer(view);
    Arrange(view);
}

void ScrollGrid::FollowPointer(const Rect& view) {
    const Vec2 pointer = node->ToLocal({Input::WorldPosition(), 0});
    const Ref<Button> under = Button::At(Input::Position());
    // A button of this grid does not count as cover, since a drag may well start on one.
    const bool covered =
        under && under->node->Position().z < node->Position().z && under->node->FindInParents<ScrollGrid>() != this;
    if (view.Contains(pointer) && !covered) {
        // One unit of the wheel moves the content by one row.
        _scrolled -= Input::Scroll() * cell.y;
        if (Input::Down()) {
            _grabY = pointer.y;
            _scrolledAtGrab = _scrolled;
        }
    }
    if (!Input::Held()) _grabY.reset();
    // Once begun, a drag lasts until release: after moving 21 and coming back to 5 it still
    // scrolls.
    _dragging = _grabY && (_dragging || std::abs(pointer.y - *_grabY) > kDragThreshold);
    // Measured from the grab and not added up step by step, so a clamped `_scrolled` does not
    // shift the content against the pointer.
    if (_dragging) _scrolled = _scrolledAtGrab + pointer.y - *_grabY;
}

void ScrollGrid::Arrange(const Rect& view) {
    const int perRow = std::max(columns, 1);
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (content->ChildCount() + perRow - 1) / perRow;
    const float hidden = std::max(0.0f, rows * cell.y - view.Size().y);
    _scrolled = std::clamp(_scrolled, 0.0f, hidden);

    for (int index = 0; index < content->ChildCount(); ++index) {
        const Ref<Node> child = content->Child(index);
        const int row = index / perRow;
        // Centres the row on x = 0: three columns lie at -1, 0 and 1 cells, two at -0.5 and 0.5.
        child->localPosition.x = (index % perRow - (perRow - 1) / 2.0f) * cell.x;
        child->localPosition.y = view.max.y - (row + 0.5f) * cell.y + _scrolled;
        // The child's centre decides, so one that is half outside may still be pressable.
        const bool pressable = !_dragging && view.Contains(child->localPosition);
        if (const Ref<Button> button = child->TryGet<Button>()) button->SetEnabled(pressable);
    }
    if (!thumb) return;
    thumb->SetActive(hidden > 0);
    // Besides hiding the thumb, this guards the division by `hidden`.
    if (hidden > 0)
        thumb->localPosition.y = glm::mix(view.max.y - kThumbMargin, view.min.y + kThumbMargin, _scrolled / hidden);
}

}  // namespace quimbor
