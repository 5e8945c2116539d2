#include "login/activity_codes.h"

#include <algorithm>
#include <fmt/format.h>
#include <vector>

namespace quimbor {
namespace {

struct CodeRoad {
    const char* code;
    const char* savedAs;
    // The saved activity of each code activity.
    std::vector<int> activities{0, 1, 2, 3};
    bool opensWithLetterModes = false;
};

struct Code {
    std::string name;
    std::optional<std::string> saveKey;
};

constexpr int kLetterModes = 4;

// In the enumeration's order.
const std::vector<CodeRoad> kRoads{
    {"MW01R01", "W01R01", {0, 1, 2, 4, 6}},
    {"MW01R02", "W01R02", {0, 1, 3, 4}},
    {"MW01R03", "W01R03", {0, 2, 3, 4, 5}},
    {"MW02R01", "W02R01", {0, 1, 3, 4}},
    {"MW02R02", "W02R02", {0, 1, 2, 3}, true},
    {"MW02R03", "W02R03"},
    {"MW03R01", "W03R01"},
    {"MW03R02", "W03R03", {0, 1, 2, 3}, true},
    {"MW03R03", "W03R02"},
    {"MW04R01", "W06R01"},
    {"MW04R02", "W06R03", {0, 1, 2, 3}, true},
    {"MW04R03", "W06R02"},
    {"MW05R01", "W07R01"},
    {"MW05R02", "W07R03", {0, 1, 2, 3}, true},
    {"MW05R03", "W07R02"},
    {"MW06R01", "W08R01"},
    {"MW06R02", "W08R03", {0, 1, 2, 3}, true},
    {"MW06R03", "W08R02"},
};

std::vector<Code> CreateTranslationKVT() {
    std::vector<Code> codes;
    for (const CodeRoad& road : kRoads) {
        for (size_t index = 0; index < road.activities.size(); ++index) {
            const std::string name = fmt::format("{}A{:02}", road.code, index);
            codes.push_back({name, fmt::format("{}A{:02}", road.savedAs, road.activities.at(index))});
            if (index != 0 || !road.opensWithLetterModes) continue;
            for (int mode = 1; mode <= kLetterModes; ++mode) codes.push_back({fmt::format("{}P{:02}", name, mode)});
        }
    }
    return codes;
}

const std::vector<Code> kCodes = CreateTranslationKVT();

}  // namespace

const std::string& NameOf(CodigoActividadKVT code) {
    return kCodes.at(static_cast<size_t>(code)).name;
}

std::optional<CodigoActividadKVT> ParseActivityCode(std::string_view name) {
    const auto found = std::ranges::find(kCodes, name, &Code::name);
    if (found == kCodes.end()) return std::nullopt;
    return static_cast<CodigoActividadKVT>(found - kCodes.begin());
}

std::optional<std::string> SaveKeyOf(CodigoActividadKVT code) {
    return kCodes.at(static_cast<size_t>(code)).saveKey;
}

}  // namespace quimbor
