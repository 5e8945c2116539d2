#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace quimbor {

// What Time::Calendar() gives.
using DateTime = std::chrono::system_clock::time_point;

// "2026-03-02 09:15:00", in the device's time zone.
std::string FormatLocalTime(DateTime time);
std::optional<DateTime> ParseLocalTime(const std::string& text);

// The same time of day in the next month, on its last day if it is too short.
DateTime AddCalendarMonth(DateTime time);

// Tenths of a microsecond of local time since the year 1 began.
int64_t LocalTicks(DateTime time);

}  // namespace quimbor
