#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace quimbor {

// What the code reads of a world's description (content/worldNN/world.yaml); the content build reads the rest.
struct RoadDescription {
    // Its stops on the road screen: activities "00" up to one fewer.
    int activities = 0;
    // Bit n: the activity n is extra practice. It counts towards the world's stars only once it has one, and the
    // next button passes over it.
    unsigned extra = 0;
    // The key class that the road's key slot carries: on the clips' template, or on the objects' if it ends in "Movie".
    std::string_view key;
    // How many activities the road's other key class counts.
    int otherKeyCounts = 0;
    // The two opening clips that the key's table loads, where they are not the usual ones.
    std::string_view openingFirst, openingSecond;

    bool IsExtra(int activity) const { return activity >= 0 && activity < 32 && (extra >> activity & 1) != 0; }
    // The activities that count from the outset; the key that the slot carries counts as many.
    int Counted() const {
        int counted = 0;
        for (int activity = 0; activity < activities; ++activity) counted += !IsExtra(activity);
        return counted;
    }
};

struct WorldDescription {
    // "03"
    std::string_view id;
    // Behind its road screen, as 0xRRGGBB.
    unsigned colour = 0;
    std::array<RoadDescription, 3> roads;
};

// An activity on a road.
struct ActivityDescription {
    // "W06R02A02"
    std::string_view slot;
    // In Spanish, as the teachers' guide calls it.
    std::string_view title;
    // A letter's board, whose four modes send results of their own.
    bool modes = false;
};

#include "world_table.inc"

// Null for a world, or road ("01" to "03"), that no description gives.
const WorldDescription* FindWorld(std::string_view id);
const RoadDescription* FindRoad(std::string_view world, std::string_view road);

}  // namespace quimbor
