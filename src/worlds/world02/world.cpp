/*
 * Ties RPWorld02 to world number 02 through the registry's macro.
 */
#include "worlds/world02/world.h"

#include "activity_frame/activity_registry.h"

namespace quimbor {

QUIMBOR_WORLD(02, RPWorld02);

}  // namespace quimbor
