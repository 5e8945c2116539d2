/*
 * Samples the pointer into static fields at most once a frame. Stamp compares the frame number
 * with the last one it sampled, and for a new frame hands that frame's duration to the code that
 * reads the device and times the press.
 */
#include "core/input_b.h"

#include "engine/engine.h"
#include "engine/input/input.h"

namespace quimbor {
namespace {

[[maybe_unused]] const bool resetRegistered = Engine::AtEachStart(InputB::Reset);

}  // namespace

void InputB::Reset() {
    WasTouchedDown = WasTouchedUp = false;
    WorldTouch = WorldTouchInside = RawTouch = TouchDownPosition = Vec2(0);
    TouchDownTime = 0;
    _lastFrame = -1;
}

void InputB::Stamp() {
    if (_lastFrame == Time::Frame()) return;
    _lastFrame = Time::Frame();
    CheckForInputFromDevice(Time::Delta());
}

void InputB::CheckForInputFromDevice(float elapsed) {
    RawTouch = Input::Position();
    WorldTouch = Cam()->ScreenToWorld(RawTouch);
    WorldTouchInside = WorldTouch + Vec2(Cam()->node->Position());
    WasTouchedDown = Input::Held();
    WasTouchedUp = Input::Up();

    // The last release may have come in a frame that nobody stamped.
    if (Input::Down() || !WasTouchedDown) TouchDownTime = 0;
    if (!WasTouchedDown) return;
    // A time of 0 marks a press not seen before, so this test has to come before the addition.
    // With frames of 0.02 s, the second one finds 0.02, keeps the start and makes it 0.04.
    if (TouchDownTime == 0) TouchDownPosition = WorldTouchInside;
    TouchDownTime += elapsed;
}

}  // namespace quimbor
