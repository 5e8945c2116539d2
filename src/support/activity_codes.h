#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quimbor {

// A name under which results travel to the server. The game and the server read the same list.
struct ActivityCode {
    std::string name;
    // Where it is played, such as "W06R02A02".
    std::string slot;
    // 1 to 4 for the ship, the tracing, the song and the colouring of a letter board; 0 for the slot's own result.
    int mode = 0;
    // In Spanish, as the teachers' guide calls the activity.
    std::string title;

    int World() const { return std::stoi(slot.substr(1, 2)); }
    int Road() const { return std::stoi(slot.substr(4, 2)); }
};

// Every code, by name. The codes of the first release come first, as "MW01R01A00", which number worlds, roads and
// activities in a way of their own; every other slot's code is the slot's own name.
const std::vector<ActivityCode>& ActivityCodes();
// Null for a name that is no code.
const ActivityCode* FindActivityCode(std::string_view name);

}  // namespace quimbor
