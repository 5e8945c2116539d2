/*
 * Builds and turns the wheel of clues that the rain story hands out. The scroll gathers its slots
 * in OnCreate and its templates in Start, and both must be ready before GenerateDrags copies
 * templates into slots. The rotation reads the pointer each frame, turns the wheel while canScroll
 * allows it, sets the slots upright and then has the scroll hide the clues that leave the tray.
 * Solving a scene goes through RemoveDrag, which drops its template and refills the wheel from the
 * rest.
 */
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "login/admin_sesion_kvt.h"
#include "worlds/world04/road02/a03_rain_story.h"

namespace quimbor {

QUIMBOR_COMPONENT(W04R02A03Object);
QUIMBOR_COMPONENT(W04R02A03Scroll);
QUIMBOR_COMPONENT(W04R02A03Rotate);

void W04R02A03Object::Declare(Schema& schema) {
    schema.Field("objectID", objectID);
    schema.Field("isRevealed", isRevealed);
}

void W04R02A03Object::SnapToTarget(Ref<Node> inputTransform) {
    node->SetPosition(inputTransform->Position());
    node->SetRotation(Quat{1, 0, 0, 0});
    node->SetParent(inputTransform, true);
    // Scale and position are set after SetParent because both are measured against the new parent.
    node->localScale = Vec3{1};
    node->localPosition = Vec3{0};
    node->tag = "Untagged";
}

void W04R02A03Scroll::Declare(Schema& schema) {
    schema.Field("_dragCarousel", _dragCarousel);
    schema.Field("canScroll", canScroll);
}

void W04R02A03Scroll::OnCreate() {
    carouselPositions = _dragCarousel->Children();
    _tray = node->Child("Tray");
}

void W04R02A03Scroll::Start() {
    dragPool = node->Child("PooledDrags");
    _drags.clear();
    for (const Ref<Node>& found : dragPool->Tree()) {
        if (found->Active()) _drags.push_back(found);
    }
    checkList.clear();
    for (const Ref<Node>& found : _drags) {
        // The pool's own node is left out by name, so that the container is never cloned as a
        // clue.
        if (found->name != "PooledDrags") checkList.push_back(found);
    }
}

// With t templates left, slot p holds a copy of template p mod t.
void W04R02A03Scroll::GenerateDrags() {
    size_t index = 0;
    int number = 0;
    for (const Ref<Node>& slot : carouselPositions) {
        // With three templates, the slots get 0, 1, 2, 0, 1 and so on. An empty list would make
        // at() below throw, which is why RegenerateDrags returns early.
        if (index >= checkList.size()) index = 0;
        Log::Info("Counter: {}", index);
        const Ref<Node> copy = Clone(checkList.at(index));
        copy->SetPosition(Vec3{0});
        copy->SetRotation(node->Rotation());
        copy->SetParent(slot, true);
        copy->localPosition = Vec3{0};
        // Numbers are unique within one filling, and RemoveDrag tells copies of the same template
        // apart by these names.
        copy->name = "Drag_0" + std::to_string(number);
        copy->tag = kDraggableTag;
        spawnedDrags.push_back(copy);
        ++index;
        ++number;
    }
}

void W04R02A03Scroll::RegenerateDrags() {
    for (const Ref<Node>& copy : spawnedDrags) Destroy(copy);
    spawnedDrags.clear();
    if (checkList.empty()) return;
    GenerateDrags();
}

void W04R02A03Scroll::RemoveDrag(Ref<Node> dragSample) {
    const int id = dragSample->Get<W04R02A03Object>()->objectID;
    std::erase_if(checkList, [id](Ref<Node> kept) {
        Log::Info("Check1");
        return kept->Get<W04R02A03Object>()->objectID == id;
    });
    // The placed clue leaves the list without being destroyed, so RegenerateDrags cannot destroy
    // it either. With eight templates, Drag_02 and Drag_010 share a scene: placing the first
    // destroys the second.
    std::erase_if(spawnedDrags, [&](Ref<Node> copy) {
        if (copy->Get<W04R02A03Object>()->objectID != id) return false;
        Log::Info("Removing: {}", copy->name);
        if (copy->name != dragSample->name) Destroy(copy);
        return true;
    });
    RegenerateDrags();
}

void W04R02A03Scroll::ShowOnlyCluesOnTheTray() {
    const Rect tray = _tray->Get<Sprite>()->WorldBounds().Flat();
    for (const Ref<Node>& slot : carouselPositions) {
        if (!slot || slot->ChildCount() == 0) continue;
        const Rect clue = slot->Child(0)->Get<Sprite>()->WorldBounds().Flat();
        // Two opposite corners are enough, as both rectangles are upright.
        slot->SetActive(tray.Contains(clue.min) && tray.Contains(clue.max));
    }
}

void W04R02A03Rotate::OnCreate() {
    _scrollData = AdminSesionKVT::FindAnywayPossible("ScrollObject")->Get<W04R02A03Scroll>();
    node->SetRotation(FromEuler({0, 0, kStartDegrees}));
}

void W04R02A03Rotate::Update() {
    mousePosition = Input::Position();
    if (Input::Down()) mouseInitPosition = mousePosition;
    if (Input::Held()) {
        mouseDistance = glm::distance(mouseInitPosition, mousePosition);
        OnDrag();
        if (mouseDistance < 0.1f) {
            // A tiny movement shifts the start only slightly towards the pointer, so slow drags
            // add up until they pass 0.1. The cap stops a frame longer than a second from
            // overshooting.
            mouseInitPosition += (mousePosition - mouseInitPosition) * std::min(Time::Delta(), 1.0f);
        } else {
            mouseInitPosition = mousePosition;
        }
    }
    const float degrees = ToEuler(node->Rotation()).z;
    for (const Ref<Node>& slot : _scrollData->carouselPositions) {
        // Turning each slot back by the wheel's angle cancels it: at 145 degrees the slots stand
        // at -145.
        if (slot) slot->localRotation = FromEuler({0, 0, -degrees});
    }
    // While a clue is held or answered the wheel stands still, and the held clue must not vanish.
    if (_scrollData->canScroll) _scrollData->ShowOnlyCluesOnTheTray();
}

// Up turns it one way, down or sideways the other; it stops as soon as the pointer does.
void W04R02A03Rotate::OnDrag() {
    if (!_scrollData->canScroll) return;
    const float sign = mousePosition.y > mouseInitPosition.y ? -2.0f : 2.0f;
    // A movement of 10 in a frame of 0.02 seconds turns the wheel by 10 * 2 * 0.02 * 20 = 8
    // degrees.
    node->localRotation = node->localRotation * FromEuler({0, 0, mouseDistance * sign * Time::Delta() * 20});
}

Routine<> W04R02A03Rotate::AnimStart() {
    const Vec3 at = node->Position();
    Tween::MoveTo(node, {kCentreX, at.y, at.z}, {.time = 1, .ease = Ease::InOutQuad});
    Tween::RotateTo(node, {0, 0, kRolledInDegrees}, {.time = 2});
    // Waits for the turn, which lasts a second longer than the move.
    co_await Seconds(2);
    co_await NextFrame();
}

}  // namespace quimbor
