/*
 * Registers the shared card-ordering turn for this slot during static initialisation.
 */
#include "players/world05/order_cards.h"

namespace quimbor {
namespace {

const bool added = AddPlayer({.slot = "W05R01A01", .turn = OrderTheCards, .best = 16, .worst = 0});

}  // namespace
}  // namespace quimbor
