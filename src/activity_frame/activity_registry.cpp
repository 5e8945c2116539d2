/*
 * Keeps two maps of factories, one by slot name and one by world number, and builds tables from
 * them for the current slot. The registration macros fill the maps while statics are initialised;
 * a later lookup calls the factory anew, so the caller owns a fresh table.
 */
#include "activity_frame/activity_registry.h"

#include <algorithm>
#include <regex>
#include <stdexcept>

namespace quimbor {
namespace {

// Created at the first call, so a static in another source file can register whatever the order of
// initialisation.
std::map<std::string, ActivityRegistry::TableFactory>& Rows() {
    static std::map<std::string, ActivityRegistry::TableFactory> rows;
    return rows;
}

std::map<std::string, ActivityRegistry::WorldTableFactory>& Worlds() {
    static std::map<std::string, ActivityRegistry::WorldTableFactory> worlds;
    return worlds;
}

}  // namespace

bool ActivityRegistry::Add(std::string_view slotName, TableFactory makeTable) {
    // emplace leaves an existing entry alone and reports false, so a second table for a slot
    // throws instead of replacing the first.
    if (!Slot::Parse(slotName) || !Rows().emplace(slotName, std::move(makeTable)).second) {
        throw std::logic_error(std::string(slotName) + " is not the name of a free slot");
    }
    return true;
}

bool ActivityRegistry::AddWorld(std::string_view world, WorldTableFactory makeTable) {
    static const std::regex kForm(R"(\d\d)");
    if (!std::regex_match(world.begin(), world.end(), kForm) || !Worlds().emplace(world, std::move(makeTable)).second) {
        throw std::logic_error(std::string(world) + " is not the number of a world without a table");
    }
    return true;
}

bool ActivityRegistry::Has(const Slot& slot) {
    return Rows().contains(slot.Name());
}

std::vector<Slot> ActivityRegistry::Slots() {
    std::vector<Slot> slots;
    // Add lets in only names that Parse accepts, so there is a slot to dereference.
    for (const auto& [name, makeTable] : Rows()) slots.push_back(*Slot::Parse(name));
    // Within a world the recaps come last, because false sorts before true; the stable sort
    // otherwise keeps the map's order by name.
    std::ranges::stable_sort(slots, {}, [](const Slot& slot) { return std::pair(slot.world, slot.IsRecap()); });
    return slots;
}

std::unique_ptr<ResourcePathWorld> ActivityRegistry::MakeWorldTable() {
    const std::string world = Slot::Current().world;
    const auto row = Worlds().find(world);
    return row != Worlds().end() ? row->second() : std::make_unique<ResourcePathWorld>(world);
}

std::unique_ptr<ResourcePathsActivity> ActivityRegistry::MakeActivityTable() {
    const auto row = Rows().find(Slot::Current().Name());
    return row != Rows().end() ? row->second() : nullptr;
}

}  // namespace quimbor
