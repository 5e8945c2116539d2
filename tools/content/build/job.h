#pragma once

#include <functional>

#include "content/source/value.h"

namespace quimbor::content {

// One piece of work of the build. Jobs run on many threads at once, and only when no checkout on this machine has run
// one with the same `inputs`.
struct Job {
    Location where;
    // Files of the catalogue, from AssetFileName(). The first is the asset, the rest go with it.
    std::vector<std::string> outputs;
    // Hash() of all that decides the bytes, starting with the kind of job and its version ("picture 1"), which is
    // raised whenever the code's result changes. Never a path of the checkout; without the key, equal assets are
    // made once.
    std::string inputs;
    // Returns the bytes of each output, or throws.
    std::function<std::vector<std::string>()> make;
    // Slow jobs start first.
    bool slow = false;
    // Set for a file placed by hand: it takes its outputs from any other job, where they become empty names.
    bool replaces = false;
};

// A digest in hexadecimal digits.
std::string Hash(std::initializer_list<std::string_view> parts);

}  // namespace quimbor::content
