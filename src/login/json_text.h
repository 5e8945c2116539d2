#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// Reading replies and stored values, which may hold anything. Nothing here throws.
namespace quimbor {

using Json = nlohmann::ordered_json;

// Null for a text that is not JSON.
Json ParseJson(std::string_view text);
std::string CompactJson(const Json& value);

// A string, or a number as it is written; none for anything else.
std::optional<std::string> TextOf(const Json& value);
std::optional<std::string> TextOf(const Json& object, const std::string& key);

std::optional<int> ParseInteger(std::string_view text);

}  // namespace quimbor
