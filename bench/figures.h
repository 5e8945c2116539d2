#pragma once

#include <chrono>
#include <fmt/format.h>

namespace quimbor {

double Milliseconds(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// One member of the JSON object that scripts/bench puts together.
inline void PrintFigure(std::string_view name, double value) {
    fmt::print("\"{}\": {:.1f}\n", name, value);
}

}  // namespace quimbor
