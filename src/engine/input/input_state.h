#pragma once

#include <deque>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/input/pointer_dispatch.h"

namespace quimbor {

// Turns the queued events into each step's input. It is the engine's own: game code uses Input.
class InputState : public Service {
public:
    struct Event {
        enum class Type { Press, Move, Release, Scroll, Text, Key };

        Type type = Type::Move;
        int finger = 0;
        Vec2 position{0};
        std::string text;
        Key key = Key::Escape;
    };

    // The pointer as the game sees it.
    struct Pointer {
        std::optional<Touch::Phase> phase;
        Vec2 position{0};
        Vec2 delta{0};
    };

    std::deque<Event> queue;
    bool multiTouch = true;
    Ref<Node> modal;
    std::string clipboard;

    // This step's.
    Pointer pointer;
    std::vector<Touch> touches;
    float scroll = 0;
    std::string text;
    std::optional<Key> key;

    void OnPhase(Phase phase) override;

private:
    struct Finger {
        Touch touch;
        bool isPointer = false;
        // It has met a modal, so only buttons see it.
        bool hidden = false;
    };

    void BeginStep();
    // False when the event has to wait for the next step.
    bool Apply(const Event& event);
    bool ApplyToFinger(const Event& event);
    void Publish();

    std::vector<Finger> _fingers;
    // Presses that a modal cut short, whose release the game has yet to see.
    std::vector<Finger> _interrupted;
    ButtonPresses _buttonPresses;
    ColliderPresses _colliderPresses;
};

}  // namespace quimbor
