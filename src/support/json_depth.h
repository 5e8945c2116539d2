#pragma once

#include <cstddef>
#include <string_view>

namespace quimbor {

struct JsonShape {
    // The most lists and objects open at once.
    int deepest = 0;
    // At least the number of values, keys aside, and at most about twice it.
    size_t values = 0;
};

// One pass, and no memory: asking the parser to count instead makes it rescan a list at the end of each of its members,
// so that a long list takes minutes.
JsonShape JsonShapeOf(std::string_view json);

inline bool NestsDeeperThan(std::string_view json, int deepest) {
    return JsonShapeOf(json).deepest > deepest;
}

}  // namespace quimbor
