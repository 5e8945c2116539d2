#pragma once

#include <algorithm>
#include <random>
#include <ranges>
#include <stdexcept>

namespace quimbor {

// The game's one source of chance. The engine seeds it, so a seed and the same input give the same run.
class Random {
public:
    // From `least` up to but not including `limit`; `least` when there is nothing to choose from.
    static int Range(int least, int limit) {
        return limit <= least ? least : std::uniform_int_distribution(least, limit - 1)(_source);
    }
    static float Range(float from, float to) { return from + (to - from) * Value(); }
    // From 0 to 1.
    static float Value() { return std::uniform_real_distribution(0.0f, 1.0f)(_source); }

    static void Shuffle(std::ranges::random_access_range auto& items) { std::ranges::shuffle(items, _source); }
    static auto Pick(const std::ranges::random_access_range auto& items) {
        if (std::ranges::empty(items)) throw std::out_of_range("there is nothing to pick from");
        return std::ranges::begin(items)[Range(0, static_cast<int>(std::ranges::size(items)))];
    }

    static void Seed(unsigned seed) { _source.seed(seed); }

private:
    static inline std::mt19937 _source;
};

}  // namespace quimbor
