/*
 * Carries one player's name and points between runs: creation claims the shared instance and reads
 * the file, destruction writes it back. The node's name is itself the saved name.
 */
#include "core/components/game_store.h"

#include <nlohmann/json.hpp>

#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "support/files.h"

namespace quimbor {
namespace {

struct PlayerData {
    std::string name;
    int totalPoints = 0;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(PlayerData, name, totalPoints)
};

std::filesystem::path PlayerFile() {
    return Device::DataFolder() / "playerInfo.dat";
}

}  // namespace

QUIMBOR_COMPONENT(GameStore);

void GameStore::Declare(Schema& schema) {
    schema.Field("totalPoints", totalPoints);
}

void GameStore::OnCreate() {
    // A duplicate leaves before it claims the instance, so its OnDestroy does not write over the
    // file.
    if (_sharedInstance) return Destroy(node);
    _sharedInstance = this;
    Scene::KeepAcrossScenes(node);
    if (std::filesystem::exists(PlayerFile())) Load();
}

void GameStore::Load() {
    try {
        // Both fields are read before either is applied, so a missing one throws and changes
        // nothing.
        const auto player = nlohmann::json::parse(ReadFile(PlayerFile())).get<PlayerData>();
        node->name = player.name;
        totalPoints = player.totalPoints;
    } catch (const nlohmann::json::exception&) {
        Log::Warning("{} is damaged, and is ignored", PlayerFile().string());
    }
}

void GameStore::OnDestroy() {
    if (_sharedInstance == this) WriteFile(PlayerFile(), nlohmann::json(PlayerData{node->name, totalPoints}).dump());
}

}  // namespace quimbor
