/*
 * Finds the button under a point, eases its drawn size while it is held, and delivers its click.
 * At decides who gets a press, and Fire runs the callback and then looks for a receiver of the
 * message.
 */
#include "engine/input/button.h"

#include "engine/collision/physics.h"
#include "engine/input/input.h"

namespace quimbor {
namespace {

constexpr float kSquashPerStep = 0.02f;

// Climbs until it meets the root or runs out of parents. A root of none gives false, so callers
// check for a modal first.
bool IsInTree(Ref<Node> node, const Ref<Node>& root) {
    while (node && node != root) node = node->Parent();
    return static_cast<bool>(node);
}

}  // namespace

QUIMBOR_COMPONENT(Button);

void Button::Declare(Schema& schema) {
    schema.Field("message", message);
    schema.Field("target", target);
    schema.Field("origin", origin);
    schema.Field("pressedScale", pressedScale);
}

Ref<Button> Button::At(Vec2 screenPoint) {
    const Ref<Node> modal = Input::Modal();
    for (const RayHit& hit : Physics::RaycastAll(Ray::ThroughScreen(screenPoint))) {
        const Ref<Button> button = hit.node->TryGet<Button>();
        if (!button || !button->Enabled() || (modal && !IsInTree(hit.node, modal))) continue;
        // A refusal goes on to the next hit, which is farther away or drawn beneath.
        if (!button->takesPressAt || button->takesPressAt(hit.point)) return button;
    }
    return nullptr;
}

void Button::OnCreate() {
    node->GetOrAdd<BoxCollider>();
}

void Button::OnDisable() {
    _held = false;
    node->drawnScale = 1;
}

void Button::LateUpdate() {
    const float wanted = _held ? pressedScale : 1;
    // Moves at most one step towards the wanted scale: from 1 to 0.93 it goes 0.98, 0.96, 0.94,
    // 0.93.
    node->drawnScale = std::clamp(wanted, node->drawnScale - kSquashPerStep, node->drawnScale + kSquashPerStep);
}

void Button::Fire() {
    // Runs a copy, so the callback may replace `onClick` while it runs.
    if (const auto callback = onClick) callback();
    if (message.empty()) return;

    const Argument argument = origin ? origin : node;
    // A set target is the only one asked; the parents are not tried.
    if (target) return target->Send(message, argument);
    for (Ref<Node> receiver = node; receiver; receiver = receiver->Parent()) {
        if (receiver->TrySend(message, argument)) return;
    }
    throw std::logic_error("nobody receives the message \"" + message + "\"");
}

}  // namespace quimbor
