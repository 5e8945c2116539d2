#pragma once

#include <map>
#include <span>
#include <string>

#include "login/session.h"

// Both converters rebuild a pupil's stars and road keys from the scores that the server remembers.
// ConvertActivityScores gives entries of the progress record's star table, passing over rows that name no activity;
// GenerateUserActivityHistory raises the loaded record to them.
namespace quimbor {

using GameSaveRows = std::span<const ResultadoEjercicioActividadGameSave>;
using ConvertedStars = std::map<std::string, int>;

// For rows named by activity code.
namespace SaveDataConverterKVT {
ConvertedStars ConvertActivityScores(GameSaveRows rows);
void GenerateUserActivityHistory(GameSaveRows rows);
}  // namespace SaveDataConverterKVT

// For the earlier session manager's rows, which are named by save key.
namespace SaveDataConverter {
ConvertedStars ConvertActivityScores(GameSaveRows rows);
void GenerateUserActivityHistory(GameSaveRows rows);
}  // namespace SaveDataConverter

}  // namespace quimbor
