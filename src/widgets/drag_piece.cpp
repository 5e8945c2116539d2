/*
 * Raises a dragged piece above the others and brings it to rest at home or in its place. `_raised`
 * remembers the orders to give back, and `_glide` the way home.
 */
#include "widgets/drag_piece.h"

namespace quimbor {

QUIMBOR_COMPONENT(DragPiece);

void DragPiece::Lift() {
    if (!_glide.Running()) home = node->Position();
    _glide.Stop();
    // Restores the orders first: a piece lifted twice from order 3 would otherwise remember 13 as
    // its rest.
    Lower();
    for (const Ref<Renderer>& renderer : node->GetAllInTree<Renderer>()) {
        _raised.emplace_back(renderer, renderer->order);
        renderer->order += raise;
    }
}

void DragPiece::Lower() {
    for (const auto& [renderer, order] : std::exchange(_raised, {})) {
        // A renderer may have gone while the piece was up.
        if (renderer) renderer->order = order;
    }
}

bool DragPiece::NearHome() const {
    constexpr float kTapRange = 30;
    return glm::distance(Vec2(node->Position()), Vec2(home)) <= kTapRange;
}

Tween DragPiece::GlideHome(float seconds, Ease ease, std::function<void()> arrived) {
    if (!arrived) arrived = [this] { Lower(); };
    return _glide = Tween::MoveTo(node, home, {.time = seconds, .ease = ease, .onComplete = std::move(arrived)});
}

void DragPiece::SnapHome() {
    _glide.Stop();
    Lower();
    node->SetPosition(home);
}

void DragPiece::Place(Vec3 position) {
    _glide.Stop();
    Lower();
    node->SetPosition(position);
    // IDragDrop2dTK picks up only what is tagged "Draggable".
    node->tag = kNotDraggableTag;
}

}  // namespace quimbor
