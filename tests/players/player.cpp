/*
 * Holds the players by slot: AddPlayer fills the map and PlayerOf reads it.
 */
#include "players/player.h"

namespace quimbor {
namespace {

std::map<std::string, Player>& Players() {
    static std::map<std::string, Player> players;
    return players;
}

}  // namespace

bool AddPlayer(Player player) {
    const std::string slot = player.slot;
    // emplace keeps an existing entry, so a second player for a slot is refused with false.
    return Players().emplace(slot, std::move(player)).second;
}

const Player& PlayerOf(const std::string& slot) {
    if (!Players().contains(slot)) throw std::runtime_error(slot + " has no player");
    return Players().at(slot);
}

}  // namespace quimbor
