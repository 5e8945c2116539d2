/*
 * Turns JSON bodies into records in two stages. Parsing checks the form: depth and size of the
 * whole body first, then each field as a text, then the numbers and times in those texts, with a
 * Refusal thrown at the first thing amiss. The FaultOf functions then judge whether a record that
 * has parsed can be true, and return the reason or nothing. They rely on the form that parsing has
 * checked, so a result must be parsed before it is judged.
 */
#include "server/bodies.h"

#include <charconv>
#include <chrono>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "server/refusal.h"
#include "support/activity_codes.h"
#include "support/json_depth.h"

namespace quimbor {
namespace {

using nlohmann::json;

// Thrown both for too many values, before the JSON is read, and for too many records after it.
Refusal TooMany() {
    return {413, "invalid_request", fmt::format("A request holds at most {} results", kMostResults)};
}

// In bytes, so a text with accents may hold fewer characters.
constexpr size_t kLongestText = 256;
// A list of result records and a usage record of lists each nest two deep, so this leaves room to
// spare.
constexpr int kDeepestNesting = 4;
// A full request's results and their six texts each, so that a list of empty records is refused before it is read.
constexpr size_t kMostValues = kMostResults * 8;
// The text of kNotPlayable spells this year out, so the two change together.
constexpr int kEarliestYear = 2020;

// The limits are tested on the raw text, before any tree is built from it. The parser is told not
// to throw, so a syntax error comes back as a discarded value and leaves here as a Refusal like
// the rest.
json Parse(const std::string& body) {
    const JsonShape shape = JsonShapeOf(body);
    if (shape.deepest > kDeepestNesting) throw Refusal::Malformed("The body is nested too deeply");
    if (shape.values > kMostValues) throw TooMany();
    json value = json::parse(body, nullptr, false);
    if (value.is_discarded()) throw Refusal::Malformed("The body is not JSON");
    return value;
}

// The reference points into `record`, which must outlive it.
const json& Member(const json& record, const std::string& key) {
    if (!record.is_object() || !record.contains(key)) throw Refusal::Malformed("A record lacks " + key);
    return record.at(key);
}

std::string AsText(const json& value, const std::string& key) {
    // The type is tested first because get_ref throws the library's own exception on anything but
    // a string, and ParseResults catches only a Refusal.
    if (!value.is_string() || value.get_ref<const std::string&>().size() > kLongestText) {
        throw Refusal::Malformed(key + " is not a short text");
    }
    return value;
}

// The whole text must be the number: "12" passes, while "12a", " 12", "+12" and an empty text are
// refused, as is a value too large for the type.
template <class Number>
Number AsNumber(const std::string& text, const std::string& key) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) throw Refusal::Malformed(key + " is not a number");
    return number;
}

// Checks the shape alone: a 0 in the pattern stands for any digit, and other characters must match
// exactly. "2024-02-31 25:00:00" passes here and is left to IsInCalendar.
bool IsDateTime(std::string_view text) {
    const auto fits = [](char c, char shape) { return shape == '0' ? c >= '0' && c <= '9' : c == shape; };
    return std::ranges::equal(text, std::string_view("0000-00-00 00:00:00"), fits);
}

Result ParseResult(const json& record) {
    const auto text = [&](const std::string& key) { return AsText(Member(record, key), key); };
    Result result{.pupil = text("nombreusuario"),
                  .activity = text("directorio"),
                  .started = text("tiempoinicial"),
                  .ended = text("tiempofinal"),
                  .score = AsNumber<int32_t>(text("puntaje"), "puntaje"),
                  .device = text("extra")};
    if (result.pupil.empty() || result.activity.empty()) throw Refusal::Malformed("A result lacks pupil or activity");
    // FaultOf later cuts these texts at fixed positions, which is sound only for this shape.
    if (!IsDateTime(result.started) || !IsDateTime(result.ended)) throw Refusal::Malformed("A time is malformed");
    return result;
}

// Of the form that IsDateTime has checked.
std::chrono::year_month_day DayOf(std::string_view text) {
    const auto number = [&](size_t at, size_t size) { return AsNumber<int>(std::string(text.substr(at, size)), ""); };
    return {std::chrono::year(number(0, 4)), std::chrono::month(number(5, 2)), std::chrono::day(number(8, 2))};
}

// Hours, minutes and seconds start at positions 11, 14 and 17. February 30 fails by ok(), and a
// 60th second is refused too.
bool IsInCalendar(std::string_view text) {
    const auto number = [&](size_t at) { return AsNumber<int>(std::string(text.substr(at, 2)), ""); };
    return DayOf(text).ok() && number(11) < 24 && number(14) < 60 && number(17) < 60;
}

// Ticks are tenths of a microsecond since the year 1.
std::chrono::year YearOfTicks(int64_t ticks) {
    using namespace std::chrono;
    // The largest int64_t comes to about 10.7 million days, near the year 29,000, which
    // std::chrono::year can still hold.
    constexpr int64_t kTicksADay = int64_t{864} * 1000 * 1000 * 1000;
    const sys_days first = year(1) / January / 1;
    return year_month_day(first + days(ticks / kTicksADay)).year();
}

bool IsPlayable(std::chrono::year year, std::chrono::year latest) {
    return year >= std::chrono::year(kEarliestYear) && year <= latest;
}

const char* const kNotPlayable = "A time is before 2020 or after next year";

// A code, or the name of a slot, which the earlier session manager sends in its place.
bool IsKnownActivity(std::string_view name) {
    const std::vector<ActivityCode>& codes = ActivityCodes();
    return FindActivityCode(name) || std::ranges::find(codes, name, &ActivityCode::slot) != codes.end();
}

}  // namespace

// The day is taken in UTC, so the year turns at midnight UTC.
std::chrono::year LatestYear() {
    const std::chrono::sys_days today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    return std::chrono::year_month_day(today).year() + std::chrono::years(1);
}

// The first fault found is the one reported, so the order of the tests decides what the sender
// hears.
std::optional<std::string> FaultOf(const Result& result, std::chrono::year latest) {
    if (result.score < 0 || result.score > 16) return "The score is not from 0 to 16";
    if (!IsKnownActivity(result.activity)) return "The activity is unknown";
    if (!IsInCalendar(result.started) || !IsInCalendar(result.ended)) return "A time is not in the calendar";
    if (!IsPlayable(DayOf(result.started).year(), latest) || !IsPlayable(DayOf(result.ended).year(), latest)) {
        return kNotPlayable;
    }
    // The form sorts as the time does.
    if (result.started >= result.ended) return "The end is not after the start";
    return std::nullopt;
}

std::vector<ReadResult> ParseResults(const std::string& body) {
    const json records = Parse(body);
    if (!records.is_array()) throw Refusal::Malformed("The body is not a list of results");
    if (records.size() > kMostResults) throw TooMany();
    std::vector<ReadResult> results;
    // Each record yields one entry, in the order of the body, so an entry's index is its record's.
    // Where a fault is set, the result beside it is empty and must not be used.
    for (const json& record : records) {
        try {
            results.push_back({ParseResult(record)});
        } catch (const Refusal& refusal) {
            results.push_back({.fault = refusal.what()});
        }
    }
    return results;
}

std::optional<std::string> FaultOf(const UsageRecord& usage, std::chrono::year latest) {
    if (usage.startTicks < 0 || usage.endTicks < 0 || !IsPlayable(YearOfTicks(usage.startTicks), latest) ||
        !IsPlayable(YearOfTicks(usage.endTicks), latest)) {
        return kNotPlayable;
    }
    return std::nullopt;
}

UsageRecord ParseUsage(const std::string& body) {
    const json record = Parse(body);
    // Here each value comes wrapped in a list, as in {"Score": ["12"]}.
    const auto text = [&](const std::string& key) {
        const json& values = Member(record, key);
        if (!values.is_array() || values.size() != 1) throw Refusal::Malformed(key + " is not a list of one text");
        return AsText(values.front(), key);
    };
    UsageRecord usage{.startTicks = AsNumber<int64_t>(text("TimeStart"), "TimeStart"),
                      .endTicks = AsNumber<int64_t>(text("TimeEnd"), "TimeEnd"),
                      .score = AsNumber<int32_t>(text("Score"), "Score"),
                      .seconds = text("SecondsElapsed")};
    // A device may write a decimal comma, at which from_chars would stop. "12,5" becomes "12.5",
    // but "1.234,5" becomes "1.234.5" and is refused.
    std::ranges::replace(usage.seconds, ',', '.');
    // Called only for its check: the seconds stay a text.
    AsNumber<double>(usage.seconds, "SecondsElapsed");
    return usage;
}

}  // namespace quimbor
