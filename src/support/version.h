#pragma once

namespace quimbor {

inline constexpr const char* kVersion = "1.0.0";

}  // namespace quimbor
