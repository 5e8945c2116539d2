/*
 * Works through a queue of raw events one step at a time. In the input phase the last step's
 * values are reset, events are applied from the front until one has to wait, and the touches the
 * game may see are published. An event that cannot share the step stays at the front and holds
 * back those behind it, so their order is kept. Button presses get the pointer finger even when a
 * modal hides it from the game.
 */
#include "engine/input/input_state.h"

#include <utility>

namespace quimbor {

void InputState::OnPhase(Phase phase) {
    if (phase != Phase::Input) return;
    BeginStep();
    // Interrupted presses are released in a step of their own, so that a new press cannot hide that.
    const bool releasing = !Input::Modal() && !_interrupted.empty();
    while (!releasing && !queue.empty() && Apply(queue.front())) queue.pop_front();
    Publish();
    // Cleared after publishing, and not while a modal is open, so the game still gets these
    // releases once the modal has closed.
    if (releasing) _interrupted.clear();

    _colliderPresses.Step();
    const auto finger = std::ranges::find_if(_fingers, &Finger::isPointer);
    _buttonPresses.Step(finger == _fingers.end() ? nullptr : &finger->touch);
}

void InputState::BeginStep() {
    scroll = 0;
    text.clear();
    key.reset();
    pointer.phase.reset();
    pointer.delta = Vec2(0);
    // Ended fingers go first, or the loop below would turn them back into held ones.
    std::erase_if(_fingers, [](const Finger& finger) { return finger.touch.phase == Touch::Phase::Ended; });
    for (Finger& finger : _fingers) {
        finger.touch.phase = Touch::Phase::Held;
        finger.touch.delta = Vec2(0);
        // A finger is recorded once and stays hidden until it lifts, even if the modal closes
        // sooner.
        if (!Input::Modal() || finger.hidden) continue;
        _interrupted.push_back(finger);
        _interrupted.back().touch.phase = Touch::Phase::Ended;
        finger.hidden = true;
    }
}

bool InputState::Apply(const Event& event) {
    switch (event.type) {
        case Event::Type::Scroll:
            if (!Input::Modal()) scroll += event.position.y;
            return true;
        case Event::Type::Text:
            if (key) return false;
            text += event.text;
            return true;
        case Event::Type::Key:
            // Text and a key never share a step, which keeps their order: "ab", Escape, "c" takes
            // three steps.
            if (key || !text.empty()) return false;
            key = event.key;
            return true;
        default: return ApplyToFinger(event);
    }
}

bool InputState::ApplyToFinger(const Event& event) {
    const bool modalOpen = static_cast<bool>(Input::Modal());
    const auto finger = std::ranges::find(_fingers, event.finger, [](const Finger& each) { return each.touch.id; });
    if (finger != _fingers.end()) {
        Touch& touch = finger->touch;
        if (touch.phase != Touch::Phase::Held) return false;
        if (event.type == Event::Type::Release) {
            // What follows the pointer gets a step to reach the last place before it is dropped there.
            if (touch.delta != Vec2(0)) return false;
            touch.phase = Touch::Phase::Ended;
        } else {
            // Moves within a step add up: from 10 to 13 and then to 18 gives a delta of 8.
            touch.delta += event.position - std::exchange(touch.position, event.position);
        }
    } else if (event.type == Event::Type::Press) {
        const auto current = std::ranges::find_if(_fingers, &Finger::isPointer);
        const bool pointerFree = current == _fingers.end();
        // The pointer finger leaves in the next step, and a press that waits until then can become
        // the pointer.
        if (!pointerFree && current->touch.phase == Touch::Phase::Ended) return false;
        if (!pointerFree && !multiTouch) return true;
        _fingers.push_back({{.id = event.finger, .position = event.position}, pointerFree, modalOpen});
    } else if (event.type == Event::Type::Move && _fingers.empty() && !modalOpen) {
        pointer.position = event.position;
    }
    return true;
}

void InputState::Publish() {
    touches.clear();
    if (Input::Modal()) return;
    for (const Finger& finger : _interrupted.empty() ? _fingers : _interrupted) {
        if (finger.hidden) continue;
        touches.push_back(finger.touch);
        if (finger.isPointer) pointer = {finger.touch.phase, finger.touch.position, finger.touch.delta};
    }
}

}  // namespace quimbor
