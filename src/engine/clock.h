#pragma once

#include <chrono>
#include <cstdint>

namespace quimbor {

// The engine's clock. It moves one fixed step at a time, whatever the display does.
class Time {
public:
    static constexpr int kStepsPerSecond = 60;
    static constexpr float kStep = 1.0f / kStepsPerSecond;

    // 0 stops timed waits, tweens and delayed calls.
    static inline float scale = 1;

    // Scaled seconds: this step's, and all since the engine started.
    static float Delta() { return kStep * scale; }
    static double Now() { return _now; }
    // Seconds since the engine started, paused or not.
    static double RealNow() { return static_cast<double>(_frame) / kStepsPerSecond; }
    // Whether that moment has come. Sixty steps make a second, whatever the rounding.
    static bool HasReached(double moment, double now = Now()) { return now + 1e-5 >= moment; }
    static int64_t Frame() { return _frame; }
    // The date and time of day: the system's, unless the engine simulates it.
    static std::chrono::system_clock::time_point Calendar();

private:
    friend class Engine;
    static void Reset();
    static void Advance();

    static inline double _now = 0;
    static inline int64_t _frame = 0;
};

}  // namespace quimbor
