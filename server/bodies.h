#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "server/records.h"

namespace quimbor {

// One record of an upload, or why it cannot be read.
struct ReadResult {
    Result result;
    std::optional<std::string> fault;
};

// Both read a JSON body, and throw a Refusal when it is malformed. A list of results is malformed only as a whole: a
// record that cannot be read is refused alone.
std::vector<ReadResult> ParseResults(const std::string& body);
UsageRecord ParseUsage(const std::string& body);

// Why a well-formed result cannot be true: a score out of range, a date that is not in the calendar or not from 2020 to
// `latest`, an end that is not after the start, an activity that has no code.
std::optional<std::string> FaultOf(const Result& result, std::chrono::year latest);
// Why a usage record cannot be true: a time not from 2020 to `latest`.
std::optional<std::string> FaultOf(const UsageRecord& usage, std::chrono::year latest);

// The year after this one, by the server's calendar: the latest that a device's clock may be in.
std::chrono::year LatestYear();

// A request holds no more results than this.
inline constexpr size_t kMostResults = 1000;

}  // namespace quimbor
