#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "server/records.h"

namespace quimbor {

// Both read a JSON body, and throw a Refusal when it is malformed.
std::vector<Result> ParseResults(const std::string& body);
UsageRecord ParseUsage(const std::string& body);

// Why a well-formed result cannot be true: a score out of range, a date that is not in the calendar or not from 2020 to
// `latest`, an end that is not after the start.
std::optional<std::string> FaultOf(const Result& result, std::chrono::year latest);
// Why a usage record cannot be true: a time not from 2020 to `latest`.
std::optional<std::string> FaultOf(const UsageRecord& usage, std::chrono::year latest);

// The year after this one, by the server's calendar: the latest that a device's clock may be in.
std::chrono::year LatestYear();

// A request holds no more results than this.
inline constexpr size_t kMostResults = 1000;

}  // namespace quimbor
