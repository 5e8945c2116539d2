#include "app/boot.h"
#include "drive/driver.h"
#include "engine/audio/audio.h"
#include "engine/scene/scene.h"

namespace quimbor {
namespace {

void State(Arguments&, Reply& reply) {
    reply["scene"] = Scene::Key();
    reply["speaking"] = Audio::AnyPlaying();
    reply["paused"] = Time::scale == 0;
}

}  // namespace

void AddGameCommands(Driver& driver) {
    driver.Add("boot", [&](Arguments&, Reply&) {
        Boot();
        driver.Step();
    });
    driver.Add("state", State);
}

}  // namespace quimbor
