#pragma once

#include "content/source/scope.h"

namespace quimbor::content {

// The value of what stands between "${" and "}".
Value Evaluate(std::string_view expression, const Scope& scope, const Location& where);

// A word as the game names its files: lower case, without accents or tildes.
std::string Plain(std::string_view text);

// False for "false", "none", "0" and anything empty.
bool IsTrue(const Value& value);

}  // namespace quimbor::content
