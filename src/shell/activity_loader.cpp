/*
 * Opens the current slot's activity once the scene starts. Input is first confined to the loading
 * screen, test mode may then replace the current slot, and after a second the slot's prefab is
 * loaded and instantiated. An exception from either step abandons the slot, and in both cases the
 * component then disables itself.
 */
#include "shell/activity_loader.h"

#include "activity_frame/base_game_logic.h"
#include "activity_frame/loading_screen.h"
#include "engine/assets/prefab_load.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "shell/roads.h"

namespace quimbor {

QUIMBOR_COMPONENT(IActivityLoader);

void IActivityLoader::Declare(Schema& schema) {
    schema.Field("test", _test);
    schema.Field("testWorld", _testWorld);
    schema.Field("testRoad", _testRoad);
    schema.Field("testActivity", _testActivity);
}

void IActivityLoader::Start() {
    Camera::Main()->background = Globals::defaultCameraBackgroundColor;
    StartRoutine(LoadActivity());
}

Routine<> IActivityLoader::LoadActivity() {
    const Ref<ILoadingScreen> loadingScreen = Scene::Get("LoadingScreen")->Get<ILoadingScreen>();
    // Nothing behind it can be pressed until it is gone.
    Input::SetModal(loadingScreen->node);
    Instantiate("Prefabs/UI/MenuBar");
    if (_test) TestActivity();
    co_await Seconds(1);

    try {
        loadingScreen->SetProgress(1 / 3.0f);
        const PrefabRef activity = co_await PrefabLoad(Slot::Current().PrefabKey());
        loadingScreen->SetProgress(2 / 3.0f);
        // Leaves a frame with the progress at two thirds before the instantiation, which runs
        // without a pause.
        co_await NextFrame();
        activity->Instantiate();
    } catch (const std::exception& error) {
        IBaseGameLogic::AbandonSlot(error.what());
    }
    SetEnabled(false);
}

void IActivityLoader::TestActivity() {
    // Cuts off the leading word, so "world07", "Road02" and "Activity04" give 07, 02 and 04. A
    // field shorter than its word makes substr throw.
    Slot slot{_testWorld.substr(5), _testRoad.substr(4), _testActivity.substr(8)};
    if (slot.road == "00" && !slot.IsRecap()) slot.activity = "00";
    if (slot.activity != "Key" && !slot.IsRecap() && !slot.OffRoad()) {
        const int number = std::stoi(slot.activity);
        if (number < 0 || number > static_cast<int>(Activity::Activity11)) {
            throw std::invalid_argument("test mode has no activity " + _testActivity);
        }
        // A number past the road's end falls back to its last activity: 11 on a road of five gives
        // min(11, 4), written "04".
        slot.activity = fmt::format("{:02}", std::min(number, ActivityCount(slot.world, slot.road) - 1));
    }
    slot.MakeCurrent();
}

}  // namespace quimbor
