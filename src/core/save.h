#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/ordered_map.hpp>
#include <optional>
#include <string>

#include "support/worlds.h"

namespace quimbor {

// One pupil's progress, as it is stored.
struct Save {
    static constexpr int kWorlds = kWorldDescriptions.size();
    static constexpr int kRoads = 3;
    using RoadActivities = std::array<std::string, kRoads>;

    // A pupil who has not played yet.
    Save();
    // None when the text is not a record. Stars that the text lacks stay absent.
    static std::optional<Save> FromJson(std::string_view text);
    std::string ToJson() const;
    // Starts the star table anew, with an entry for every activity that counts from the outset.
    void NewSave();

    int ver = 1;
    // Seconds since 1970. It never goes back, whatever the device's clock does.
    int64_t lastSave = 0;
    std::string lastWorld = "01";
    std::string lastRoad = "00";
    std::string lastActivity = "00";
    RoadActivities lastActivityRoad{"00", "00", "00"};
    // What was last opened. Index 0 is world 1, and road 1.
    std::array<std::string, kWorlds> lastRoadWorld;
    std::array<RoadActivities, kWorlds> lastActivityWorld;

    // "W01R02A03"     an activity's stars, 0 to 3
    // "W01R02HasKey"  1 once the road's key is won
    // "W01Keys"       the keys won in the world
    // "W01"           the world's stars, or -1 until it is started
    // "total", "Ver"
    nlohmann::ordered_map<std::string, int> stars;
};

// "W01R02A03": the name of an activity, in the stars and everywhere else.
std::string ActivityKey(std::string_view world, std::string_view road, std::string_view activity);
// "W01R02HasKey"
std::string RoadKeyEntry(std::string_view world, std::string_view road);
// "W01Keys"
std::string KeyCountEntry(std::string_view world);
// "W01"
std::string WorldEntry(std::string_view world);
// The id of the world, or road, with that index: "01" for 0.
std::string IdAt(int index);

}  // namespace quimbor
