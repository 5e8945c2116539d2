#include "players/jigsaw_player.h"

namespace quimbor {
namespace {

const bool added = AddPlayer(JigsawPlayer("W04R02A01"));

}  // namespace
}  // namespace quimbor
