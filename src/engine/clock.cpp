/*
 * Counts fixed steps, and derives a simulated date from them when a calendar start is set.
 */
#include "engine/clock.h"

#include "engine/engine.h"

namespace quimbor {

std::chrono::system_clock::time_point Time::Calendar() {
    const auto& start = Engine::Current().Options().calendarStart;
    if (!start) return std::chrono::system_clock::now();
    // Multiplying first keeps rounding from piling up: 90 frames are 1,500,000 microseconds.
    return *start + std::chrono::microseconds(_frame * 1'000'000 / kStepsPerSecond);
}

void Time::Reset() {
    scale = 1;
    _now = 0;
    _frame = 0;
}

void Time::Advance() {
    _now += static_cast<double>(scale) / kStepsPerSecond;
    ++_frame;
}

}  // namespace quimbor
