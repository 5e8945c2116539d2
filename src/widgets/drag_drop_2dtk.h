#pragma once

#include "engine/scene/component.h"

namespace quimbor {

inline constexpr std::string_view kDraggableTag = "Draggable";
inline constexpr std::string_view kDropZoneTag = "DropZone";

// The drop zones under a dropped object, the largest overlap first. It is absent when the object touches nothing at
// all, and empty when it touches only things that are no drop zone.
using DropList = std::optional<std::vector<Ref<Node>>>;

// The zone that the object covers most, or none.
Ref<Node> FirstZone(const DropList& hits);
// Whether that zone is among them, in any place.
bool HitsZone(const DropList& hits, Ref<Node> zone);

// Lets the child pick up an object tagged "Draggable", carry it and let it go. It judges nothing: its owner is told of
// the pick-up and of the objects tagged "DropZone" under the drop, and puts the object in place or back.
class IDragDrop2dTK : public Component {
public:
    using MyDragStartDelegate = std::function<void(Ref<Node> drag)>;
    using MyDropDelegate = std::function<void(Ref<Node> drop, const DropList& hits)>;
    static constexpr int kColliders3D = 0, kColliders2D = 1;

    // While this is false the pointer is ignored, and a held object stays held where it is.
    bool enable = false;
    // Puts the object's own centre under the finger, in place of the point that was touched.
    bool center = false;
    // Carries a copy, and leaves the object where it is.
    bool clone = false;
    int colliderType = kColliders3D;

    MyDragStartDelegate OnDragStartCallback;
    MyDropDelegate OnDropCallback;

    // Takes hold of the object, with no callback. None changes nothing; one that is not draggable ends the drag.
    void StartDragging(Ref<Node> drag);
    void StopDragging(bool executeCallback);

    // Keeps the held object's position between these limits of the world.
    void SetBounds(float left, float right, float top, float bottom) { _bounds = Rect{{left, bottom}, {right, top}}; }
    void RemoveBound() { _bounds.reset(); }
    // From the finger to the object, until the next pick-up.
    void setOffset(Vec2 offset) { _offset = offset; }

    // The held object, or none; and its name, or "".
    Ref<Node> target() const { return _target; }
    std::string targetName() const { return _target ? _target->name : ""; }
    // What dropping the object where it is now would report.
    DropList ZonesUnder(Ref<Node> object) const;

    void Declare(Schema& schema) override;

private:
    void Update() override;
    void PickUp();
    void Follow();

    Ref<Node> _target;
    Vec2 _offset{0};
    // The held object stays at the depth at which it was picked up.
    float _depth = 0;
    std::optional<Rect> _bounds;
};

}  // namespace quimbor
