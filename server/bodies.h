#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/records.h"

namespace quimbor {

// Both read a JSON body, and throw a Refusal when it is malformed.
std::vector<Result> ParseResults(const std::string& body);
UsageRecord ParseUsage(const std::string& body);

// Why a well-formed result cannot be true: a score out of range, a date that is not in the calendar, an end that is not
// after the start.
std::optional<std::string> FaultOf(const Result& result);

// A request holds no more results than this.
inline constexpr size_t kMostResults = 1000;

}  // namespace quimbor
