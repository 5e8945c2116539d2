/*
 * Builds the list of result codes once and looks names up in it. Listed walks the activity
 * descriptions, names each slot from kFirstCodes or by the slot itself, adds a code per mode where
 * there are modes, and sorts everything by name. ActivityCodes keeps that list for the rest of the
 * run, and FindActivityCode does a binary search in it, which relies on that order.
 */
#include "support/activity_codes.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <map>

#include "support/worlds.h"

namespace quimbor {
namespace {

// The codes of the first release, by slot. Stored results rely on them, so they never change; every other slot's code
// is its own name.
// clang-format off
const std::map<std::string_view, std::string_view> kFirstCodes{
    {"W01R01A00", "MW01R01A00"},
    {"W01R01A01", "MW01R01A01"},
    {"W01R01A02", "MW01R01A02"},
    {"W01R01A04", "MW01R01A03"},
    {"W01R01A06", "MW01R01A04"},
    {"W01R02A00", "MW01R02A00"},
    {"W01R02A01", "MW01R02A01"},
    {"W01R02A03", "MW01R02A02"},
    {"W01R02A04", "MW01R02A03"},
    {"W01R03A00", "MW01R03A00"},
    {"W01R03A02", "MW01R03A01"},
    {"W01R03A03", "MW01R03A02"},
    {"W01R03A04", "MW01R03A03"},
    {"W01R03A05", "MW01R03A04"},

    {"W02R01A00", "MW02R01A00"},
    {"W02R01A01", "MW02R01A01"},
    {"W02R01A03", "MW02R01A02"},
    {"W02R01A04", "MW02R01A03"},
    {"W02R02A00", "MW02R02A00"},
    {"W02R02A01", "MW02R02A01"},
    {"W02R02A02", "MW02R02A02"},
    {"W02R02A03", "MW02R02A03"},
    {"W02R03A00", "MW02R03A00"},
    {"W02R03A01", "MW02R03A01"},
    {"W02R03A02", "MW02R03A02"},
    {"W02R03A03", "MW02R03A03"},

    {"W03R01A00", "MW03R01A00"},
    {"W03R01A01", "MW03R01A01"},
    {"W03R01A02", "MW03R01A02"},
    {"W03R01A03", "MW03R01A03"},
    {"W03R02A00", "MW03R03A00"},
    {"W03R02A01", "MW03R03A01"},
    {"W03R02A02", "MW03R03A02"},
    {"W03R02A03", "MW03R03A03"},
    {"W03R03A00", "MW03R02A00"},
    {"W03R03A01", "MW03R02A01"},
    {"W03R03A02", "MW03R02A02"},
    {"W03R03A03", "MW03R02A03"},

    {"W06R01A00", "MW04R01A00"},
    {"W06R01A01", "MW04R01A01"},
    {"W06R01A02", "MW04R01A02"},
    {"W06R01A03", "MW04R01A03"},
    {"W06R02A00", "MW04R03A00"},
    {"W06R02A01", "MW04R03A01"},
    {"W06R02A02", "MW04R03A02"},
    {"W06R02A03", "MW04R03A03"},
    {"W06R03A00", "MW04R02A00"},
    {"W06R03A01", "MW04R02A01"},
    {"W06R03A02", "MW04R02A02"},
    {"W06R03A03", "MW04R02A03"},

    {"W07R01A00", "MW05R01A00"},
    {"W07R01A01", "MW05R01A01"},
    {"W07R01A02", "MW05R01A02"},
    {"W07R01A03", "MW05R01A03"},
    {"W07R02A00", "MW05R03A00"},
    {"W07R02A01", "MW05R03A01"},
    {"W07R02A02", "MW05R03A02"},
    {"W07R02A03", "MW05R03A03"},
    {"W07R03A00", "MW05R02A00"},
    {"W07R03A01", "MW05R02A01"},
    {"W07R03A02", "MW05R02A02"},
    {"W07R03A03", "MW05R02A03"},

    {"W08R01A00", "MW06R01A00"},
    {"W08R01A01", "MW06R01A01"},
    {"W08R01A02", "MW06R01A02"},
    {"W08R01A03", "MW06R01A03"},
    {"W08R02A00", "MW06R03A00"},
    {"W08R02A01", "MW06R03A01"},
    {"W08R02A02", "MW06R03A02"},
    {"W08R02A03", "MW06R03A03"},
    {"W08R03A00", "MW06R02A00"},
    {"W08R03A01", "MW06R02A01"},
    {"W08R03A02", "MW06R02A02"},
    {"W08R03A03", "MW06R02A03"},
};
// clang-format on

constexpr std::array<const char*, 4> kModeTitles{"barco", "trazo", "canción", "pintura"};

std::vector<ActivityCode> Listed() {
    std::vector<ActivityCode> codes;
    for (const ActivityDescription& played : kActivityDescriptions) {
        // Slot and code can differ in activity, road and world: W01R01A04 becomes MW01R01A03,
        // W03R02A01 becomes MW03R03A01, and W06R01A00 becomes MW04R01A00. So a code's own digits
        // do not tell where it is played; the slot stored beside it does.
        const auto first = kFirstCodes.find(played.slot);
        const std::string name(first != kFirstCodes.end() ? first->second : played.slot);
        const std::string slot(played.slot), title(played.title);
        codes.push_back({name, slot, 0, title});
        // The slot's own result, mode 0, is already listed by now, so an activity without modes
        // still has its one code.
        if (!played.modes) continue;
        // Modes count from 1 and the titles from 0. On a board named MW01R01A01, mode 3 would be
        // MW01R01A01P03, with a title ending in ": canción", while its slot stays that of the
        // board.
        for (int mode = 1; mode <= static_cast<int>(kModeTitles.size()); ++mode) {
            codes.push_back({fmt::format("{}P{:02}", name, mode), slot, mode,
                             fmt::format("{}: {}", title, kModeTitles.at(mode - 1))});
        }
    }
    // A mode's suffix sorts it between its board and the board's road's next code, as the first release numbered
    // them; a slot's own name, which begins with "W", after all of those.
    std::ranges::sort(codes, {}, &ActivityCode::name);
    return codes;
}

}  // namespace

const std::vector<ActivityCode>& ActivityCodes() {
    // Built on the first call and never changed afterwards, so references to the list and pointers
    // into it stay valid while the program runs. Callers do not own them.
    static const std::vector<ActivityCode> codes = Listed();
    return codes;
}

const ActivityCode* FindActivityCode(std::string_view name) {
    const std::vector<ActivityCode>& codes = ActivityCodes();
    const auto found = std::ranges::lower_bound(codes, name, {}, &ActivityCode::name);
    // The search stops at the first name not below the one asked for. For an unknown name that is
    // a later code or the end, so both checks are needed, the end first.
    return found != codes.end() && found->name == name ? &*found : nullptr;
}

}  // namespace quimbor
