#pragma once

#include "engine/input/button.h"
#include "engine/input/input.h"

namespace quimbor {

class Collider;

// Follows a press from the button on which it began to its end.
class ButtonPresses {
public:
    // The pointer, even while a modal hides it from the game; null when it is not down.
    void Step(const Touch* pointer);

private:
    Ref<Button> _pressed;
};

// Gives the colliders their press, drag and release events.
class ColliderPresses {
public:
    void Step();

private:
    Ref<Collider> _pressed;
};

}  // namespace quimbor
