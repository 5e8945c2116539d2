#include "worlds/world01/world.h"

#include "activity_frame/activity_registry.h"

namespace quimbor {

QUIMBOR_WORLD(01, RPWorld01);

}  // namespace quimbor
