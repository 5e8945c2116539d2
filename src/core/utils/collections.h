#pragma once

#include <algorithm>
#include <ranges>
#include <utility>
#include <vector>

#include "engine/random.h"

namespace quimbor::Utils {

// Shuffles in place so that no item stays where it was. Any further arrays get the same swaps, and so stay paired.
void ShuffleArray(auto& items, auto&... paired) {
    const auto count = std::ssize(items);
    if (((std::ssize(paired) < count) || ...)) throw std::out_of_range("a paired array is too short");
    for (int k = static_cast<int>(count) - 1; k > 0; --k) {
        const int j = Random::Range(0, k);
        std::swap(items[k], items[j]);
        (std::swap(paired[k], paired[j]), ...);
    }
}

// Gives the items in any order, each as likely as another, and leaves the list it was given empty.
template <class T>
[[nodiscard]] std::vector<T> ShuffleList(std::vector<T>& list) {
    std::vector<T> shuffled = std::exchange(list, {});
    Random::Shuffle(shuffled);
    return shuffled;
}
template <class T>
[[nodiscard]] std::vector<T> ShuffleList(std::vector<T>&& list) {
    return ShuffleList(list);
}

bool ArrayContains(const std::ranges::range auto& items, const auto& value) {
    return std::find(std::begin(items), std::end(items), value) != std::end(items);
}

// Whether `one` and `other` make one of the pairs, in either order.
bool ArePaired(const std::ranges::range auto& pairs, const auto& one, const auto& other) {
    return std::ranges::any_of(pairs, [&](const auto& pair) {
        return (pair.first == one && pair.second == other) || (pair.first == other && pair.second == one);
    });
}

}  // namespace quimbor::Utils
