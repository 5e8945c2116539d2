#include "activity_frame/activity_registry.h"

#include <algorithm>
#include <stdexcept>

namespace quimbor {
namespace {

std::map<std::string, ActivityRegistry::TableFactory>& Rows() {
    static std::map<std::string, ActivityRegistry::TableFactory> rows;
    return rows;
}

}  // namespace

bool ActivityRegistry::Add(std::string_view slotName, TableFactory makeTable) {
    if (!Slot::Parse(slotName) || !Rows().emplace(slotName, std::move(makeTable)).second) {
        throw std::logic_error(std::string(slotName) + " is not the name of a free slot");
    }
    return true;
}

bool ActivityRegistry::Has(const Slot& slot) {
    return Rows().contains(slot.Name());
}

std::vector<Slot> ActivityRegistry::Slots() {
    std::vector<Slot> slots;
    for (const auto& [name, makeTable] : Rows()) slots.push_back(*Slot::Parse(name));
    std::ranges::stable_sort(slots, {}, [](const Slot& slot) { return std::pair(slot.world, slot.IsRecap()); });
    return slots;
}

std::unique_ptr<ResourcePathWorld> ActivityRegistry::MakeWorldTable() {
    const std::string world = Slot::Current().world;
    if (world == "01") return std::make_unique<RPWorld01>();
    if (world == "02") return std::make_unique<RPWorld02>();
    return world >= "03" && world <= "09" ? std::make_unique<ResourcePathWorld>(world) : nullptr;
}

std::unique_ptr<ResourcePathsActivity> ActivityRegistry::MakeActivityTable() {
    const auto row = Rows().find(Slot::Current().Name());
    return row != Rows().end() ? row->second() : nullptr;
}

}  // namespace quimbor
