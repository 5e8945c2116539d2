#include "server/bodies.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "server/refusal.h"

namespace quimbor {
namespace {

using nlohmann::json;

constexpr size_t kLongestText = 256;
constexpr int kDeepestNesting = 4;

json Parse(const std::string& body) {
    const auto limitDepth = [](int depth, json::parse_event_t, json&) {
        if (depth > kDeepestNesting) throw Refusal::Malformed("The body is nested too deeply");
        return true;
    };
    json value = json::parse(body, limitDepth, false);
    if (value.is_discarded()) throw Refusal::Malformed("The body is not JSON");
    return value;
}

const json& Member(const json& record, const std::string& key) {
    if (!record.is_object() || !record.contains(key)) throw Refusal::Malformed("A record lacks " + key);
    return record.at(key);
}

std::string AsText(const json& value, const std::string& key) {
    if (!value.is_string() || value.get_ref<const std::string&>().size() > kLongestText) {
        throw Refusal::Malformed(key + " is not a short text");
    }
    return value;
}

template <class Number>
Number AsNumber(const std::string& text, const std::string& key) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) throw Refusal::Malformed(key + " is not a number");
    return number;
}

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
    if (!IsDateTime(result.started) || !IsDateTime(result.ended)) throw Refusal::Malformed("A time is malformed");
    return result;
}

}  // namespace

std::vector<Result> ParseResults(const std::string& body) {
    const json records = Parse(body);
    if (!records.is_array()) throw Refusal::Malformed("The body is not a list of results");
    std::vector<Result> results;
    for (const json& record : records) results.push_back(ParseResult(record));
    return results;
}

UsageRecord ParseUsage(const std::string& body) {
    const json record = Parse(body);
    const auto text = [&](const std::string& key) {
        const json& values = Member(record, key);
        if (!values.is_array() || values.size() != 1) throw Refusal::Malformed(key + " is not a list of one text");
        return AsText(values.front(), key);
    };
    UsageRecord usage{.startTicks = AsNumber<int64_t>(text("TimeStart"), "TimeStart"),
                      .endTicks = AsNumber<int64_t>(text("TimeEnd"), "TimeEnd"),
                      .score = AsNumber<int32_t>(text("Score"), "Score"),
                      .seconds = text("SecondsElapsed")};
    std::ranges::replace(usage.seconds, ',', '.');
    AsNumber<double>(usage.seconds, "SecondsElapsed");
    return usage;
}

}  // namespace quimbor
