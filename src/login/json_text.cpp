#include "login/json_text.h"

#include <charconv>

#include "support/json_depth.h"

namespace quimbor {
namespace {

// No record is nearly this deep, and copying a deep value would overflow the stack.
constexpr int kDeepestNesting = 16;

}  // namespace

Json ParseJson(std::string_view text) {
    if (NestsDeeperThan(text, kDeepestNesting)) return nullptr;
    try {
        return Json::parse(text);
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::string CompactJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::string> TextOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.is_number() ? std::optional(value.dump()) : std::nullopt;
}

std::optional<std::string> TextOf(const Json& object, const std::string& key) {
    return object.contains(key) ? TextOf(object.at(key)) : std::nullopt;
}

std::optional<int> ParseInteger(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace quimbor
