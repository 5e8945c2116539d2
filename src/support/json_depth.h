#pragma once

#include <string_view>

namespace quimbor {

// Whether a JSON text ever has more than `deepest` lists and objects open at once. One pass, and no memory: asking the
// parser to count instead makes it rescan a list at the end of each of its members, so that a long list takes minutes.
bool NestsDeeperThan(std::string_view json, int deepest);

}  // namespace quimbor
