#pragma once

#include <string_view>

namespace quimbor {

// Orders texts with the numbers in them taken by value: "1.9" comes before "1.10".
struct AlphanumericComparer {
    // Negative when `a` comes first, 0 when they are equal.
    static int Compare(std::string_view a, std::string_view b);
    bool operator()(std::string_view a, std::string_view b) const { return Compare(a, b) < 0; }
};

}  // namespace quimbor
