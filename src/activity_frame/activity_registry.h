#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "activity_frame/slot.h"
#include "activity_frame/tables/resource_paths.h"

namespace quimbor {

// Which slots the game has, and the tables of each slot and world. The worlds fill it, so the frame need not know them.
class ActivityRegistry {
public:
    using TableFactory = std::function<std::unique_ptr<ResourcePathsActivity>()>;
    using WorldTableFactory = std::function<std::unique_ptr<ResourcePathWorld>()>;

    // Each returns true, so that it can initialise a static.
    static bool Add(std::string_view slotName, TableFactory makeTable);
    static bool AddWorld(std::string_view world, WorldTableFactory makeTable);
    static bool Has(const Slot& slot);
    // In the order of play.
    static std::vector<Slot> Slots();

    // New tables for the current slot. A world that registers no table of its own gets a plain one; a slot that is
    // not registered gets null.
    static std::unique_ptr<ResourcePathWorld> MakeWorldTable();
    static std::unique_ptr<ResourcePathsActivity> MakeActivityTable();
};

// Gives a slot its table: `QUIMBOR_SLOT(W02R01A01, RPW02R01A01);`
#define QUIMBOR_SLOT(slot, Table)                         \
    [[maybe_unused]] static const bool slotFilled##slot = \
        ::quimbor::ActivityRegistry::Add(#slot, [] { return std::make_unique<Table>(); })

// Gives a world the table that its activities share: `QUIMBOR_WORLD(01, RPWorld01);`
#define QUIMBOR_WORLD(world, Table)                         \
    [[maybe_unused]] static const bool worldFilled##world = \
        ::quimbor::ActivityRegistry::AddWorld(#world, [] { return std::make_unique<Table>(); })

}  // namespace quimbor
