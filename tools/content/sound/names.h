#pragma once

#include <fmt/ranges.h>
#include <map>

#include "content/source/value.h"

namespace quimbor::content {

template <typename T>
using Names = std::map<std::string, T, std::less<>>;

// What `name` stands for. The error for an unknown name lists the known ones.
template <typename T>
const T& Choose(const Names<T>& names, std::string_view name, std::string_view what, const Location& where) {
    if (const auto found = names.find(name); found != names.end()) return found->second;
    std::vector<std::string_view> known;
    for (const auto& item : names) known.push_back(item.first);
    throw ContentError(where, fmt::format("unknown {} \"{}\"; there are {}", what, name, fmt::join(known, ", ")));
}

// A number from `least` to `most`, or `ifAbsent`.
inline double NumberWithin(const Value& value, double least, double most, double ifAbsent) {
    if (!value) return ifAbsent;
    const double number = value.Number();
    if (!(number >= least && number <= most)) value.Fail(fmt::format("{} is not from {} to {}", number, least, most));
    return number;
}

inline double SecondsOr(const Value& value, double ifAbsent) {
    constexpr double kLongest = 900;
    return NumberWithin(value, 0, kLongest, ifAbsent);
}

// The items of a list, or the value itself.
inline std::vector<Value> OneOrMany(const Value& value) {
    return !value || value.IsList() ? value.Items() : std::vector{value};
}

}  // namespace quimbor::content
