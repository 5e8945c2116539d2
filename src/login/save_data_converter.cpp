#include "login/save_data_converter.h"

#include <fmt/format.h>

#include "core/globals.h"
#include "login/activity_codes.h"
#include "support/worlds.h"

namespace quimbor {
namespace {

struct Road {
    int activities;
    int starsForKey;
};

struct World {
    // "W03"
    std::string key;
    std::vector<Road> roads;
};

using Worlds = std::vector<World>;
using Scores = std::map<std::string, int>;

// Every road of every world that a description gives: how many activities it has, and the stars that its key takes.
Worlds CreateFilterCheckData(int (*starsForKey)(const RoadDescription&)) {
    Worlds worlds;
    for (const WorldDescription& world : kWorldDescriptions) {
        World& described = worlds.emplace_back(World{fmt::format("W{}", world.id), {}});
        for (const RoadDescription& road : world.roads) described.roads.push_back({road.activities, starsForKey(road)});
    }
    return worlds;
}

// The road's key slot takes two stars for each activity that counts from the outset, as it does in the game.
const Worlds kCodedRoads = CreateFilterCheckData([](const RoadDescription& road) { return 2 * road.Counted(); });
// The earlier session manager's keys took two for every activity of the road.
const Worlds kEarlierWorlds = CreateFilterCheckData([](const RoadDescription& road) { return 2 * road.activities; });

constexpr int kNotStarted = -1;

void KeepBest(Scores& best, const std::string& saveKey, int score) {
    int& kept = best.try_emplace(saveKey, score).first->second;
    kept = std::max(kept, score);
}

// Enters the road's activities and its key in `table`, and gives the road's stars.
int CalculateAndReturnTotalStarScore(const std::string& worldKey, int number, Road road, const Scores& best,
                                     ConvertedStars& table) {
    const std::string roadKey = fmt::format("{}R{:02}", worldKey, number);
    int stars = 0;
    for (int activity = 0; activity < road.activities; ++activity) {
        const auto score = best.find(fmt::format("{}A{:02}", roadKey, activity));
        if (score == best.end()) continue;
        stars += table[score->first] = Globals::StarsForScore(score->second);
        // The key is won at the road's end, so it needs the last activity as well as the stars.
        if (activity == road.activities - 1 && stars >= road.starsForKey) {
            table[roadKey + "HasKey"] = 1;
            ++table[worldKey + "Keys"];
        }
    }
    return stars;
}

// The stars of every activity, road and world, their total, and the keys won.
ConvertedStars PostProcessConvertedScores(const Worlds& worlds, const Scores& best) {
    ConvertedStars table{{"total", 0}};
    for (const World& world : worlds) {
        int stars = 0;
        int roadNumber = 0;
        for (const Road& road : world.roads)
            stars += CalculateAndReturnTotalStarScore(world.key, ++roadNumber, road, best, table);
        table[world.key] = stars > 0 ? stars : kNotStarted;
        table["total"] += stars;
    }
    return table;
}

}  // namespace

ConvertedStars SaveDataConverterKVT::ConvertActivityScores(GameSaveRows rows) {
    Scores best;
    for (const auto& row : rows) {
        const auto code = ParseActivityCode(row.directorio);
        if (const auto saveKey = code ? SaveKeyOf(*code) : std::nullopt) KeepBest(best, *saveKey, row.puntaje);
    }
    return PostProcessConvertedScores(kCodedRoads, best);
}

void SaveDataConverterKVT::GenerateUserActivityHistory(GameSaveRows rows) {
    SaveManager::Instance().CarryOverSaveValuesFromServer(ConvertActivityScores(rows));
}

ConvertedStars SaveDataConverter::ConvertActivityScores(GameSaveRows rows) {
    Scores best;
    for (const auto& row : rows) KeepBest(best, row.directorio, row.puntaje);
    return PostProcessConvertedScores(kEarlierWorlds, best);
}

void SaveDataConverter::GenerateUserActivityHistory(GameSaveRows rows) {
    SaveManager::Instance().CarryOverSaveValuesFromServer(ConvertActivityScores(rows));
}

}  // namespace quimbor
