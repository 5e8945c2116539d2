#pragma once

#include <map>

#include "engine/render/camera.h"

namespace quimbor {

// The pointer as it is in this frame, in world space, with where its press began and how long it has lasted. Call Stamp
// before reading: only the first call in a frame looks at the pointer.
class InputB {
public:
    // Held in this frame, and released in this frame.
    static inline bool WasTouchedDown, WasTouchedUp;
    static inline Vec2 WorldTouch;
    // WorldTouch plus the camera's own place; the two agree while the camera stands at the origin.
    static inline Vec2 WorldTouchInside;
    // In screen pixels.
    static inline Vec2 RawTouch;
    // Summed over the stamped frames of this press; 0 after it.
    static inline float TouchDownTime;
    // WorldTouchInside when the press was first seen.
    static inline Vec2 TouchDownPosition;

    static Ref<Camera> Cam() { return Camera::Main(); }
    static void Stamp();
    static void Reset();

private:
    static inline int64_t _lastFrame;
};

// Where each finger began, by its id.
class FingerIDTupleCollection {
public:
    // The origin for an unknown finger.
    Vec2 Position(int id) const { return _begins.contains(id) ? _begins.at(id) : Vec2(0); }
    void SetPosition(int id, Vec2 position) { _begins[id] = position; }

private:
    std::map<int, Vec2> _begins;
};

}  // namespace quimbor
