/*
 * Follows one press for buttons and one for colliders, each keeping its target until the release.
 * A button fires if the release lands on the button where the press began, while a collider goes
 * on getting drags and the release after the pointer has left it.
 */
#include "engine/input/pointer_dispatch.h"

#include <utility>

#include "engine/collision/physics.h"
#include "engine/render/camera.h"

namespace quimbor {
namespace {

Ref<Collider> ListenerUnderPointer() {
    if (!Camera::Main()) return nullptr;
    std::vector<Ref<Collider>> under;
    for (const RayHit& hit : Physics::RaycastAll(Ray::ThroughScreen(Input::Position()))) under.push_back(hit.collider);
    // The 2D hits are added after the ray's, so a listening collider hit by the ray wins.
    std::ranges::copy(Physics2D::OverlapPointAll(Input::WorldPosition()), std::back_inserter(under));
    const auto listener = std::ranges::find_if(
        under, [](const Ref<Collider>& each) { return each->onPress || each->onDrag || each->onRelease; });
    return listener == under.end() ? nullptr : *listener;
}

}  // namespace

void ButtonPresses::Step(const Touch* pointer) {
    if (!pointer) return;
    if (pointer->phase == Touch::Phase::Began) _pressed = Button::At(pointer->position);
    if (!_pressed) return;

    const bool over = Button::At(pointer->position) == _pressed;
    const bool ended = pointer->phase == Touch::Phase::Ended;
    _pressed->SetHeld(over && !ended);
    if (!ended) return;
    // The press is forgotten before the handler runs, so whatever the handler does finds none in
    // progress.
    const Ref<Button> button = std::exchange(_pressed, nullptr);
    if (over) Guarded(button.OrNull(), [&] { button->Fire(); });
}

void ColliderPresses::Step() {
    if (Input::Down()) _pressed = ListenerUnderPointer();
    if (!_pressed || !(Input::Held() || Input::Up())) return;

    const Ref<Collider> collider = Input::Up() ? std::exchange(_pressed, nullptr) : _pressed;
    const auto listener = Input::Down() ? collider->onPress : Input::Up() ? collider->onRelease : collider->onDrag;
    if (listener && collider->node->Active()) Guarded(collider.OrNull(), listener);
}

}  // namespace quimbor
