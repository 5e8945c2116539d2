#pragma once

#include <string>
#include <vector>

#include "server/records.h"

namespace quimbor {

// Both read a JSON body, and throw a Refusal when it is malformed.
std::vector<Result> ParseResults(const std::string& body);
UsageRecord ParseUsage(const std::string& body);

}  // namespace quimbor
