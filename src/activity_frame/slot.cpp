#include "activity_frame/slot.h"

#include <array>
#include <fmt/format.h>
#include <map>
#include <regex>
#include <set>

#include "core/globals.h"

namespace quimbor {
namespace {

// The last activity that the next button reaches on each of a world's three roads.
const std::map<std::string, std::array<int, 3>> kLastActivity = {
    {"01", {6, 4, 5}}, {"02", {4, 3, 3}}, {"03", {3, 3, 3}}, {"04", {3, 3, 11}}, {"05", {3, 3, 11}},
    {"06", {3, 3, 3}}, {"07", {3, 3, 3}}, {"08", {3, 3, 3}}, {"09", {6, 6, 4}},
};

// Extra practice: these have a button on their road, but the next button passes over them.
const std::set<std::string> kPassedOver = {"W01R01A03", "W01R01A05", "W01R02A02", "W01R03A01", "W02R01A02"};

}  // namespace

Slot Slot::Current() {
    return {Globals::currentWorld, Globals::currentRoad, Globals::currentActivity};
}

std::optional<Slot> Slot::Parse(std::string_view name) {
    static const std::regex kForm(R"(W(\d\d)(?:R(\d\d)A(\d\d(?:[A-Z][A-Za-z]*)?|Key)|AOutro))");
    std::match_results<std::string_view::const_iterator> parts;
    if (!std::regex_match(name.begin(), name.end(), parts, kForm)) return {};
    return parts[2].matched ? Slot{parts[1], parts[2], parts[3]} : Slot{parts[1], "01", "Outro"};
}

void Slot::MakeCurrent() const {
    Globals::currentWorld = world;
    Globals::currentRoad = road;
    Globals::currentActivity = activity;
}

std::string Slot::Name() const {
    return IsRecap() ? fmt::format("W{}AOutro", world) : fmt::format("W{}R{}A{}", world, road, activity);
}

std::string Slot::Folder() const {
    return IsRecap() ? fmt::format("World{}/", world)
                     : fmt::format("World{}/Road{}/Activity{}/", world, road, activity);
}

Slot Slot::Next() const {
    if (!kLastActivity.contains(world) || road < "01" || road > "03" || OffRoad()) return *this;

    const int number = std::stoi(activity) + 1;
    if (number > kLastActivity.at(world).at(std::stoi(road) - 1)) return {world, road, "Key"};
    const Slot next{world, road, fmt::format("{:02}", number)};
    return kPassedOver.contains(next.Name()) ? next.Next() : next;
}

}  // namespace quimbor
