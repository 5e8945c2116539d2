#include "activity_frame/spoken_texts.h"
#include "app/boot.h"
#include "drive/driver.h"
#include "login/test_pupil.h"
#include "players/pupil.h"

namespace quimbor {
namespace {

void Slots(Arguments&, Reply& reply) {
    Reply& names = reply["slots"] = Reply::array();
    for (const Slot& slot : ActivityRegistry::Slots()) names.push_back(slot.Name());
}

void State(Arguments&, Reply& reply) {
    const Ref<IBaseGameLogic> activity = Scene::FindFirst<IBaseGameLogic>();
    const Slot slot = Slot::Current();
    const bool hasProgress = Globals::save && Globals::save->HasRecord();
    reply["scene"] = Scene::Key();
    reply["slot"] = activity ? slot.Name() : "";
    reply["state"] = activity ? NameOf(activity->State()) : "";
    reply["score"] = activity ? activity->Score() : 0;
    reply["finished"] = activity && activity->Finished();
    reply["stars"] = hasProgress ? std::max(0, Globals::save->GetStars(slot.world, slot.road, slot.activity)) : 0;
    reply["speaking"] = Audio::AnyPlaying();
    reply["paused"] = Time::scale == 0;
}

void Open(Driver& driver, const std::string& what) {
    const std::optional<Slot> slot = Slot::Parse(what);
    const bool isWorld = what.size() == 3 && what >= "W01" && what <= "W09";
    if (!slot && !isWorld && what != "map") throw std::invalid_argument("that is no slot, no world and not the map");

    LogInTestPupil();
    if (slot && slot->IsRecap()) {
        slot->MakeCurrent();
        Globals::LoadScene(Scenes::Activity);
    } else if (slot) {
        Globals::LoadActivity(slot->world, slot->road, slot->activity);
    } else {
        if (isWorld) Globals::currentWorld = what.substr(1);
        Globals::LoadMenu(isWorld ? Globals::Menus::ActivitySelection : Globals::Menus::WorldSelection);
    }
    driver.Step();
}

void Play(Driver& driver, Arguments& arguments, Reply& reply) {
    const std::string skill = arguments.Word();
    if (skill != "good" && skill != "bad") throw std::invalid_argument("a pupil is good or bad");
    Pupil pupil(driver, skill == "good" ? Pupil::Skill::Good : Pupil::Skill::Bad);
    if (!arguments.Empty()) pupil.TakeShotsIn(arguments.Rest());
    pupil.PlayToTheEnd();
    State(arguments, reply);
    // An activity without a score screen has finished by leaving.
    reply["finished"] = true;
}

// Loading a slot logs each asset that its table names and the catalogue lacks.
void VerifySlot(Driver& driver, const Slot& slot) {
    Open(driver, slot.Name());
    for (const std::string& key : ActivityRegistry::MakeActivityTable()->OccasionalAssets()) {
        const std::string extension = std::filesystem::path(key).extension();
        if (!Assets::Exists(key, {"", extension})) Log::Error("{}: there is no asset \"{}\"", slot.Name(), key);
    }
    Guarded(nullptr, [&] { Pupil(driver, Pupil::Skill::Good); });
}

void Verify(Driver& driver, Arguments& arguments, Reply& reply) {
    const bool everything = arguments.Empty();
    reply["verified"] = VerifyTemplates(everything ? "" : arguments.Rest());
    if (!everything) return;
    for (const Slot& slot : ActivityRegistry::Slots()) VerifySlot(driver, slot);
}

// Plays every slot well and badly, and gives each text shown with the clip that says it, for the content check.
void Spoken(Driver& driver, Arguments&, Reply& reply) {
    SpokenTexts::Record(true);
    for (const Slot& slot : ActivityRegistry::Slots()) {
        for (const Pupil::Skill skill : {Pupil::Skill::Good, Pupil::Skill::Bad}) {
            Open(driver, slot.Name());
            Guarded(nullptr, [&] { Pupil(driver, skill).PlayToTheEnd(); });
        }
    }
    Reply& pairs = reply["spoken"] = Reply::array();
    for (const SpokenText& pair : SpokenTexts::Take()) {
        pairs.push_back({{"text", pair.text}, {"clip", pair.clip}, {"words", pair.words}, {"where", pair.where}});
    }
    SpokenTexts::Record(false);
}

}  // namespace

void AddGameCommands(Driver& driver) {
    driver.Add("boot", [&](Arguments&, Reply&) {
        Boot();
        driver.Step();
    });
    driver.Add("slots", Slots);
    driver.Add("state", State);
    driver.Add("open SLOT|WORLD|map", [&](Arguments& arguments, Reply&) { Open(driver, arguments.Word()); });
    driver.Add("play good|bad [DIR]", std::bind_front(Play, std::ref(driver)));
    driver.Add("verify [FOLDER]", std::bind_front(Verify, std::ref(driver)));
    driver.Add("spoken", std::bind_front(Spoken, std::ref(driver)));
}

}  // namespace quimbor
