#include "login/local_time.h"

#include <fmt/chrono.h>
#include <iomanip>
#include <sstream>

namespace quimbor {
namespace {

using namespace std::chrono;

std::tm Local(DateTime time) {
    return fmt::localtime(system_clock::to_time_t(time));
}

year_month_day DateOf(const std::tm& local) {
    return year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday;
}

DateTime FromLocal(std::tm local) {
    local.tm_isdst = -1;
    return system_clock::from_time_t(std::mktime(&local));
}

}  // namespace

std::string FormatLocalTime(DateTime time) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", Local(time));
}

std::optional<DateTime> ParseLocalTime(const std::string& text) {
    std::tm local{};
    std::istringstream in(text);
    if (!(in >> std::get_time(&local, "%Y-%m-%d %H:%M:%S"))) return std::nullopt;
    return FromLocal(local);
}

DateTime AddCalendarMonth(DateTime time) {
    std::tm local = Local(time);
    const year_month_day sameDay = DateOf(local) + months(1);
    const day lastDay = (sameDay.year() / sameDay.month() / last).day();
    local.tm_mon += 1;
    local.tm_mday = static_cast<int>(static_cast<unsigned>(std::min(sameDay.day(), lastDay)));
    return FromLocal(local);
}

int64_t LocalTicks(DateTime time) {
    using Ticks = duration<int64_t, std::ratio<1, 10'000'000>>;
    const std::tm local = Local(time);
    const days wholeDays = sys_days(DateOf(local)) - sys_days(year(1) / January / 1);
    const seconds timeOfDay = hours(local.tm_hour) + minutes(local.tm_min) + seconds(local.tm_sec);
    return (wholeDays + timeOfDay + duration_cast<Ticks>(time - floor<seconds>(time))).count();
}

}  // namespace quimbor
