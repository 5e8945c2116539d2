#include "worlds/world01/world.h"

#include "activity_frame/activity_registry.h"
#include "engine/scene/component.h"

namespace quimbor {

QUIMBOR_WORLD(01, RPWorld01);

// A scene may carry it; it does nothing.
class World01GameLogic : public Component {};
QUIMBOR_COMPONENT(World01GameLogic);

}  // namespace quimbor
