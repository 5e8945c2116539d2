#pragma once

#include "engine/collision/collider.h"
#include "widgets/drag_drop_2dtk.h"

namespace quimbor {

// Lets the child drag any object that has a 2D collider, whatever its tag.
class IDragDropGO : public Component {
public:
    // `hits` holds whatever lies under the object's bounds, but for objects of its own name.
    using MyDelegate = IDragDrop2dTK::MyDropDelegate;
    MyDelegate OnDropCallback;

private:
    void Update() override;
    static DropList Overlapping(Ref<Node> object);

    Ref<Node> _target;
    Vec2 _offset{0};
};

// Makes its own picture or text follow the finger that pressed it. The node's first 2D collider is switched off; a
// second one tells what the drag ends on.
class DragDrop : public Component {
public:
    using MyDelegate = std::function<void(Ref<Collider> coll)>;
    MyDelegate callback;

protected:
    void Start() override;

private:
    Ref<Collider> _coll;
};

// What a drop is about: the object let go and the zone that took it.
struct NotificationObject {
    Ref<Node> dropObject, zoneObject;
};

// Accepts the Dragable objects that have its `dropZoneTag`.
class DropZone : public Component {
public:
    std::string dropZoneTag;

    void Declare(Schema& schema) override { schema.Field("dropZoneTag", dropZoneTag); }
};

// An object that needs no owner: dragged by its BoxCollider2D, it lands on a matching DropZone or goes back. A landing
// is posted on the notice board as "successDrop", with the nodes "drag" and "drop".
class Dragable : public Component {
public:
    std::string dropZoneTag;

    void Declare(Schema& schema) override { schema.Field("dropZoneTag", dropZoneTag); }

protected:
    void Start() override;

private:
    void PickUp();
    void Drop();
    Ref<Node> MatchingZone() const;

    Vec2 _offset{0};
    Vec3 _initialPosition{0};
};

// Sends a message each time that something begins to touch one of its node's 2D colliders.
class CollisionDetector2D : public Component {
public:
    // Nothing is sent until both are set.
    std::string onTrigger;
    Ref<Node> onTriggerTarget;

    void Declare(Schema& schema) override;

protected:
    void Start() override;
};

// Gathers the 3D colliders of its tree, children before their parent.
class ICollidersOverlapTest : public Component {
public:
    Ref<Node> targetToTest;
    std::vector<Ref<BoxCollider>> colliders;

    void Declare(Schema& schema) override { schema.Field("targetToTest", targetToTest); }

protected:
    void Start() override { Gather(node); }

private:
    void Gather(Ref<Node> branch);
};

}  // namespace quimbor
