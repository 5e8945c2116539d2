/*
 * Asks for the opening scene; the engine must already exist.
 */
#include "app/boot.h"

#include "engine/scene/scene.h"

namespace quimbor {

void Boot() {
    Scene::Load("_Scenes/MainScene");
}

}  // namespace quimbor
