/*
 * Registers the commands that start the game, list and open its slots, report its state and verify
 * its content. Opening is the shared path: Open checks the name, logs in the test pupil, asks for
 * the scene and takes one step. `verify` sends each slot through it and then waits with
 * AwaitActivity, since a single step need not finish the load.
 */
#include "activity_frame/activity_registry.h"
#include "activity_frame/base_game_logic.h"
#include "app/boot.h"
#include "drive/driver.h"
#include "login/test_pupil.h"
#include "support/worlds.h"

namespace quimbor {
namespace {

// In seconds, for each slot. VerifySlot logs an error when it runs out, and goes on to the next.
constexpr double kLongestLoad = 20;

void Slots(Arguments&, Reply& reply) {
    Reply& names = reply["slots"] = Reply::array();
    for (const Slot& slot : ActivityRegistry::Slots()) names.push_back(slot.Name());
}

void Open(Driver& driver, const std::string& what) {
    const std::optional<Slot> slot = Slot::Parse(what);
    // The length is tested first, so "W01" looks up "01" and a longer slot name is never taken for
    // a world.
    const bool isWorld = what.size() == 3 && what.starts_with("W") && FindWorld(what.substr(1));
    // Refused before the login, so a wrong name changes nothing.
    if (!slot && !isWorld && what != "map") throw std::invalid_argument("that is no slot, no world and not the map");

    LogInTestPupil();
    if (slot && slot->IsRecap()) {
        // LoadScene is told only the scene, so the slot has to be made current first.
        slot->MakeCurrent();
        Globals::LoadScene(Scenes::Activity);
    } else if (slot) {
        Globals::LoadActivity(slot->world, slot->road, slot->activity);
    } else {
        // Set before LoadMenu, which is told only the menu. For "map" the current world stays as
        // it was.
        if (isWorld) Globals::currentWorld = what.substr(1);
        Globals::LoadMenu(isWorld ? Globals::Menus::ActivitySelection : Globals::Menus::WorldSelection);
    }
    driver.Step();
}

// Loading a slot logs each asset that its table names and the catalogue lacks.
void VerifySlot(Driver& driver, const Slot& slot) {
    Open(driver, slot.Name());
    // MakeActivityTable is given no slot, so it has to come after Open.
    for (const std::string& key : ActivityRegistry::MakeActivityTable()->OccasionalAssets()) {
        const std::string extension = std::filesystem::path(key).extension();
        if (!Assets::Exists(key, {"", extension})) Log::Error("{}: there is no asset \"{}\"", slot.Name(), key);
    }
    if (!AwaitActivity(driver, kLongestLoad)) Log::Error("{}: no activity is open", slot.Name());
}

void Verify(Driver& driver, Arguments& arguments, Reply& reply) {
    const bool everything = arguments.Empty();
    // Throws if a template is faulty, so the slots are visited only once all the templates have
    // passed. The number counts templates, not slots.
    reply["verified"] = VerifyTemplates(everything ? "" : arguments.Rest());
    if (!everything) return;
    for (const Slot& slot : ActivityRegistry::Slots()) VerifySlot(driver, slot);
}

}  // namespace

void ReportState(Reply& reply) {
    const Ref<IBaseGameLogic> activity = Scene::FindFirst<IBaseGameLogic>();
    const Slot slot = Slot::Current();
    // There may be no save yet, or one without a record; the stars are then 0.
    const bool hasProgress = Globals::save && Globals::save->HasRecord();
    reply["scene"] = Scene::Key();
    // Without an activity the keys are still there, with "", 0 or false, so a reader can count on
    // the same set each time.
    reply["slot"] = activity ? slot.Name() : "";
    reply["state"] = activity ? NameOf(activity->State()) : "";
    reply["score"] = activity ? activity->ScoreEncapsulation() : 0;
    reply["finished"] = activity && activity->Finished();
    reply["stars"] = hasProgress ? std::max(0, Globals::save->GetStars(slot.world, slot.road, slot.activity)) : 0;
    reply["speaking"] = Audio::AnyPlaying();
    reply["paused"] = Time::scale == 0;
}

bool AwaitActivity(Driver& driver, double mostSeconds) {
    // The game logic can be in the scene while the loading screen is still up, so both are tested.
    const auto loaded = [] { return Scene::FindFirst<IBaseGameLogic>() && !Scene::Find("LoadingScreen"); };
    return driver.WaitUntil(loaded, mostSeconds);
}

void AddGameCommands(Driver& driver) {
    driver.Add("boot", [&](Arguments&, Reply&) {
        Boot();
        driver.Step();
    });
    driver.Add("slots", Slots);
    driver.Add("state", [](Arguments&, Reply& reply) { ReportState(reply); });
    driver.Add("open SLOT|WORLD|map", [&](Arguments& arguments, Reply&) { Open(driver, arguments.Word()); });
    // std::ref is needed because bind_front would otherwise store a copy of the driver.
    driver.Add("verify [FOLDER]", std::bind_front(Verify, std::ref(driver)));
}

}  // namespace quimbor
