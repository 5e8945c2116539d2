/*
 * Looks up worlds by id, and their roads by number, and hands out pointers into the table.
 */
#include "support/worlds.h"

#include <algorithm>

namespace quimbor {

const WorldDescription* FindWorld(std::string_view id) {
    const auto found = std::ranges::find(kWorldDescriptions, id, &WorldDescription::id);
    return found == kWorldDescriptions.end() ? nullptr : &*found;
}

const RoadDescription* FindRoad(std::string_view world, std::string_view road) {
    const WorldDescription* described = FindWorld(world);
    if (!described || road.size() != 2 || road < "01" || road > "03") return nullptr;
    // Only "01" to "03" get here; "03" gives index 2.
    return &described->roads.at(road[1] - '1');
}

}  // namespace quimbor
