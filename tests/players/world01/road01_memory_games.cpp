/*
 * Registers the shared memory player for two slots.
 */
#include "players/memory.h"

namespace quimbor {
namespace {

const bool added = AddMemoryPlayer("W01R01A04") && AddMemoryPlayer("W01R01A05");

}  // namespace
}  // namespace quimbor
