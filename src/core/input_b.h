#pragma once

#include <algorithm>
#include <vector>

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
    static void CheckForInputFromDevice(float elapsed);

    static inline int64_t _lastFrame;
};

// A finger, and where it began.
struct FingerIDTuple {
    int _ID = 0;
    Vec2 _Begin{0};
};

// Where each finger began, by its id.
class FingerIDTupleCollection {
public:
    // The origin for an unknown finger.
    Vec2 Position(int id) const {
        const auto found = std::ranges::find(_AllIds, id, &FingerIDTuple::_ID);
        return found == _AllIds.end() ? Vec2(0) : found->_Begin;
    }
    void SetPosition(int id, Vec2 position) {
        const auto found = std::ranges::find(_AllIds, id, &FingerIDTuple::_ID);
        if (found == _AllIds.end()) {
            _AllIds.push_back({id, position});
        } else {
            found->_Begin = position;
        }
    }

private:
    std::vector<FingerIDTuple> _AllIds;
};

}  // namespace quimbor
