#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace quimbor {

// The keys that do something other than type a character. Escape is also a device's back key.
enum class Key { Escape, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, Copy, Paste };

// A finger on the screen, or the mouse with its left button down.
struct Touch {
    enum class Phase { Began, Held, Ended };

    int id = 0;
    Phase phase = Phase::Began;
    Vec2 position{0};
    // Since the last step.
    Vec2 delta{0};
};

// What the child did in this step. Positions are screen points: pixels, y up from the bottom left.
//
// The pointer is the mouse or the first finger. However quick a tap is, it is down in one step and up in a later one.
class Input {
public:
    // Down and Up are true for one step. Held is true from the step of Down until the one before Up.
    static bool Down();
    static bool Held();
    static bool Up();
    static Vec2 Position();
    static Vec2 Delta();
    // The place under the pointer as the main camera sees it.
    static Vec2 WorldPosition();
    // Notches of the mouse wheel; positive away from the hand.
    static float Scroll();

    // The oldest first. With multi-touch off, a finger that lands while another is down is ignored until it lifts.
    static std::vector<Touch> Touches();
    static bool MultiTouch();
    static void SetMultiTouch(bool on);

    // UTF-8. A step has typed text or one key, never both, so their order is kept.
    static const std::string& TypedText();
    static bool KeyDown(Key key);
    static std::string Clipboard();
    static void SetClipboard(const std::string& text);
    static void SetCursorVisible(bool visible);

    // While the node is active, only the buttons in its tree work, and all else sees no pointer: not even the press
    // that closes it. A press from before stands still, and is released once the modal is gone. None ends it.
    static void SetModal(Ref<Node> node);
    // None when nothing is modal now.
    static Ref<Node> Modal();
};

// How the window, the driver and tests give input. It takes effect from the next step on.
class InputQueue {
public:
    // The mouse is finger 0.
    static void Press(Vec2 position, int finger = 0);
    static void Move(Vec2 position, int finger = 0);
    // Where the finger last was.
    static void Release(int finger = 0);
    static void Scroll(float notches);
    static void Type(std::string text);
    static void PressKey(Key key);

    // Whether steps have taken all that was queued.
    static bool Empty();
};

}  // namespace quimbor
