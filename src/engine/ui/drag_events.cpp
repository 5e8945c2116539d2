/*
 * Turns the pointer's state in each step into drag callbacks: a press inside the area sets
 * `_last`, and the first move after it begins the drag.
 */
#include "engine/ui/drag_events.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_rect.h"

namespace quimbor {

QUIMBOR_COMPONENT(DragEvents);

void DragEvents::OnDisable() {
    // Switching off in the middle of a drag forgets it without calling onEndDrag.
    _last.reset();
    _dragging = false;
}

void DragEvents::Update() {
    const Vec2 pointer = Input::WorldPosition();
    if (Input::Down() && Covers(pointer)) _last = pointer;
    if (!_last) return;

    if (std::exchange(*_last, pointer) != pointer) {
        if (!std::exchange(_dragging, true) && onBeginDrag) onBeginDrag(pointer);
        if (onDrag) onDrag(pointer);
    }
    // The move is reported before this, so onEndDrag follows the last onDrag even when both fall
    // in one step.
    if (Input::Held()) return;
    _last.reset();
    if (std::exchange(_dragging, false) && onEndDrag) onEndDrag(pointer);
}

bool DragEvents::Covers(Vec2 point) const {
    const Ref<UiRect> rect = node->TryGet<UiRect>();
    const Rect area = rect ? rect->LocalRect() : node->Get<Renderer>()->LocalRect();
    return area.Contains(node->ToLocal({point, node->Position().z}));
}

}  // namespace quimbor
