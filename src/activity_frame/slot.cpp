/*
 * Converts a slot to and from its name, its folder and the current place in Globals, and finds the
 * slot that follows. The parts stay strings, so the leading zeros that names and folders need are
 * kept.
 */
#include "activity_frame/slot.h"

#include <fmt/format.h>
#include <regex>

#include "core/globals.h"
#include "support/worlds.h"

namespace quimbor {

Slot Slot::Current() {
    return {Globals::currentWorld, Globals::currentRoad, Globals::currentActivity};
}

std::optional<Slot> Slot::Parse(std::string_view name) {
    static const std::regex kForm(R"(W(\d\d)(?:R(\d\d)A(\d\d(?:[A-Z][A-Za-z0-9]*)?|Key)|AOutro))");
    std::match_results<std::string_view::const_iterator> parts;
    if (!std::regex_match(name.begin(), name.end(), parts, kForm)) return {};
    // Only the road form fills the second group. "W02AOutro" becomes world "02", road "01",
    // activity "Outro", and Name and Folder leave that road out again.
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
    const RoadDescription* described = FindRoad(world, road);
    if (!described || OffRoad()) return *this;

    // Extra practice has a button on its road, but the next button passes over it.
    int number = std::stoi(activity) + 1;
    while (described->IsExtra(number)) ++number;
    // If `activities` is 5 and none is extra, "03" leads to "04" and "04" to the key.
    if (number >= described->activities) return {world, road, "Key"};
    return {world, road, fmt::format("{:02}", number)};
}

}  // namespace quimbor
