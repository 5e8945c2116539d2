#include "login/save_data_converter.h"

#include <fmt/format.h>

#include "core/globals.h"
#include "login/activity_codes.h"

namespace quimbor {
namespace {

struct Road {
    int activities;
    int starsForKey;
};

// Worlds 1 to 9, each with its three roads or none.
using Worlds = std::vector<std::vector<Road>>;
using Scores = std::map<std::string, int>;

// Every road: how many activities it has, and the stars that its key takes in the game.
Worlds CreateFilterCheckData() {
    const std::vector<Road> shortKeys{{4, 8}, {4, 8}, {12, 8}};
    const std::vector<Road> longKey{{4, 8}, {4, 8}, {12, 24}};
    return {
        {{7, 10}, {5, 8}, {6, 10}},
        {{5, 8}, {5, 8}, {4, 8}},
        shortKeys,
        longKey,
        longKey,
        shortKeys,
        shortKeys,
        shortKeys,
        {{7, 14}, {7, 14}, {5, 10}},
    };
}

const std::vector<Road> kLongLetterRoad{{4, 8}, {4, 8}, {12, 24}};
const Worlds kEarlierWorlds{
    {{7, 14}, {5, 10}, {6, 12}},
    {{5, 10}, {5, 10}, {4, 8}},
    kLongLetterRoad,
    kLongLetterRoad,
    kLongLetterRoad,
    kLongLetterRoad,
    kLongLetterRoad,
    kLongLetterRoad,
    {{7, 14}, {7, 14}, {5, 10}},
};

const Worlds kCodedRoads = CreateFilterCheckData();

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
    int worldNumber = 0;
    for (const std::vector<Road>& roads : worlds) {
        const std::string worldKey = fmt::format("W{:02}", ++worldNumber);
        int stars = 0;
        int roadNumber = 0;
        for (const Road& road : roads)
            stars += CalculateAndReturnTotalStarScore(worldKey, ++roadNumber, road, best, table);
        table[worldKey] = stars > 0 ? stars : kNotStarted;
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
