/*
 * Holds smaller drag and touch helpers that work without the main drag component. One drags
 * whatever 2D collider is pressed and reports what lies under the drop, another reports the
 * collider that its own node ends on, and Dragable settles its drop itself by comparing tags with
 * the zones it touches. The last two only watch or gather colliders. Those that react to events
 * hook their handlers up in Start, so they answer nothing before it has run.
 */
#include "widgets/drag_helpers.h"

#include "engine/collision/physics.h"
#include "engine/input/input.h"
#include "engine/ui/drag_events.h"
#include "widgets/notice_board.h"

namespace quimbor {

QUIMBOR_COMPONENT(IDragDropGO);
QUIMBOR_COMPONENT(DragDrop);
QUIMBOR_COMPONENT(DropZone);
QUIMBOR_COMPONENT(Dragable);
QUIMBOR_COMPONENT(CollisionDetector2D);
QUIMBOR_COMPONENT(ICollidersOverlapTest);

namespace {

std::vector<Ref<Collider2D>> OwnColliders2D(Ref<Node> node) {
    std::vector<Ref<Collider2D>> colliders = node->GetAllInTree<Collider2D>();
    // The search covers the whole tree, so the colliders of child nodes are taken out again.
    std::erase_if(colliders, [&](const Ref<Collider2D>& collider) { return collider->node != node; });
    return colliders;
}

}  // namespace

void IDragDropGO::Update() {
    if (Input::Down()) {
        // A press on empty space sets no target, and the steps below then do nothing.
        _target = Physics2D::Pick(Input::Position());
        if (_target) _offset = Vec2(_target->Position()) - Input::WorldPosition();
    }
    if (Input::Up()) {
        const Ref<Node> dropped = std::exchange(_target, nullptr);
        if (dropped && OnDropCallback) OnDropCallback(dropped, Overlapping(dropped));
    }
    if (_target) _target->SetXY(Input::WorldPosition() + _offset);
}

DropList IDragDropGO::Overlapping(Ref<Node> object) {
    const Vec2 size = object->Get<Collider2D>()->WorldBounds().Size();
    const auto colliders = Physics2D::OverlapRect(Rect::Around(object->Position(), size));
    // The object's own collider is normally among these, so fewer than two means that it touches
    // nothing. Two or more give a list, which is empty if all of them bear the object's name.
    if (colliders.size() < 2) return std::nullopt;

    std::vector<Ref<Node>> hits;
    for (const Ref<Collider2D>& collider : colliders) {
        if (collider->node->name != object->name) hits.push_back(collider->node);
    }
    return hits;
}

void DragDrop::Start() {
    node->Get<Collider2D>()->SetEnabled(false);
    const Ref<DragDrop> self = this;
    for (const Ref<Collider2D>& collider : OwnColliders2D(node)) {
        collider->onTriggerEnter = [self](Ref<Collider> other) { self->_coll = other; };
        collider->onTriggerExit = [self](Ref<Collider> other) {
            // Only the remembered collider is forgotten. If the node enters A, then B, and then
            // leaves A, B must stay as what the drag ends on.
            if (self->_coll == other) self->_coll = nullptr;
        };
    }
    const Ref<DragEvents> events = node->GetOrAdd<DragEvents>();
    events->onDrag = [self](Vec2 pointer) { self->node->SetXY(pointer); };
    events->onEndDrag = [self](Vec2) {
        // A drag that ends while nothing is touched is not reported.
        if (self->_coll && self->callback) self->callback(self->_coll);
    };
}

void Dragable::Start() {
    const Ref<Dragable> self = this;
    const Ref<BoxCollider2D> box = node->Get<BoxCollider2D>();
    box->onPress = [self] { self->PickUp(); };
    box->onDrag = [self] { self->node->SetXY(Input::WorldPosition() + self->_offset); };
    box->onRelease = [self] { self->Drop(); };
}

void Dragable::PickUp() {
    // Kept with its depth, so that a failed drop puts the object back exactly where it was.
    _initialPosition = node->Position();
    _offset = Vec2(_initialPosition) - Input::WorldPosition();
    Input::SetCursorVisible(false);
}

void Dragable::Drop() {
    Input::SetCursorVisible(true);
    const Ref<Node> zone = MatchingZone();
    // Moved before the landing is posted, so that whoever hears of it finds the object in its
    // place. It takes the zone's depth as well.
    node->SetPosition(zone ? zone->Position() : _initialPosition);
    if (zone) NoticeBoard::Post({.sender = this, .name = "successDrop", .data = {{"drag", node}, {"drop", zone}}});
}

Ref<Node> Dragable::MatchingZone() const {
    for (const Ref<Collider>& other : node->Get<BoxCollider2D>()->Touching()) {
        const Ref<DropZone> zone = other->node->TryGet<DropZone>();
        // The first match in touching order wins. The tags compared are the components' own
        // fields, not the nodes' tags, and two empty ones match.
        if (zone && zone->dropZoneTag == dropZoneTag) return zone->node;
    }
    return nullptr;
}

void CollisionDetector2D::Declare(Schema& schema) {
    schema.Field("onTrigger", onTrigger);
    schema.Field("onTriggerTarget", onTriggerTarget);
}

void CollisionDetector2D::Start() {
    const Ref<CollisionDetector2D> self = this;
    for (const Ref<Collider2D>& collider : OwnColliders2D(node)) {
        collider->onTriggerEnter = [self](Ref<Collider>) {
            // Both fields are read at the moment of the touch, so they may be set or changed after
            // Start.
            if (self->onTriggerTarget && !self->onTrigger.empty()) self->onTriggerTarget->Send(self->onTrigger);
        };
    }
}

void ICollidersOverlapTest::Gather(Ref<Node> branch) {
    // For a root with a child A that has a child B, the order is B, A, root. Nodes without a box
    // collider are passed over, but their children are still visited.
    for (const Ref<Node>& child : branch->Children()) Gather(child);
    if (const Ref<BoxCollider> collider = branch->TryGet<BoxCollider>()) colliders.push_back(collider);
}

}  // namespace quimbor
