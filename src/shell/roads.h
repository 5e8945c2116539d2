#pragma once

#include <array>
#include <string>

namespace quimbor {

// Every world's roads, as the pupil's progress names them.
inline const std::array<std::string, 3> kRoads = {"01", "02", "03"};

// How many activities the road has before its key. Road "00" is the world's introduction.
int ActivityCount(const std::string& world, const std::string& road);

// The current world's key of that road.
bool IsKeyWon(const std::string& road);

}  // namespace quimbor
