/*
 * Looks up a road's length in the fixed descriptions and its key in the current save.
 */
#include "shell/roads.h"

#include "core/globals.h"
#include "support/worlds.h"

namespace quimbor {

int ActivityCount(const std::string& world, const std::string& road) {
    const RoadDescription* described = FindRoad(world, road);
    // A road without a description counts as one activity.
    return described ? described->activities : 1;
}

bool IsKeyWon(const std::string& road) {
    return Globals::save->GetRoadKeyState(Globals::currentWorld, road) > 0;
}

}  // namespace quimbor
