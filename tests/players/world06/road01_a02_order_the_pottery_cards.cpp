/*
 * Static initialisation registers world 5's shared card-ordering turn for this slot.
 */
#include "players/world05/order_cards.h"

namespace quimbor {
namespace {

const bool added = AddPlayer({.slot = "W06R01A02", .turn = OrderTheCards, .best = 16, .worst = 0});

}  // namespace
}  // namespace quimbor
