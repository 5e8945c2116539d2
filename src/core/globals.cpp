/*
 * Holds the state that outlasts a scene and funnels scene changes through LoadScene. LoadMenu and
 * LoadActivity first note where the pupil is going, then call it, so the new scene can read its
 * destination from these variables. Clips play on the registered source or, failing that, on a
 * spare one in the current scene.
 */
#include "core/globals.h"

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

namespace quimbor {
namespace {

// Has Reset run at each engine start; before that, currentWorld and the other strings are empty.
[[maybe_unused]] const bool resetRegistered = Engine::AtEachStart(Globals::Reset);

// A source that nothing else uses, and that goes with the scene.
Ref<AudioSource> SpareSource() {
    constexpr const char* kName = "SpareAudioSource";
    const Ref<Node> found = Scene::Find(kName);
    return (found ? found : Scene::Create(kName))->GetOrAdd<AudioSource>();
}

}  // namespace

std::string& Globals::CurrentLastRoadWorld(std::string_view world) {
    const std::array fields = {&CurrentLastRoadWorld01, &CurrentLastRoadWorld02, &CurrentLastRoadWorld03,
                               &CurrentLastRoadWorld04, &CurrentLastRoadWorld05, &CurrentLastRoadWorld06,
                               &CurrentLastRoadWorld07, &CurrentLastRoadWorld08, &CurrentLastRoadWorld09};
    // "01" gives 0. The index is unsigned, so "00" wraps to a huge value and goes to the map, as
    // "10" does. Text that is no number throws.
    const size_t index = std::stoi(std::string(world)) - 1;
    return index < fields.size() ? *fields.at(index) : _currentLastRoadOfLaterWorlds[std::string(world)];
}

std::string& Globals::CurrentActivityRoad(std::string_view road) {
    const std::array fields = {&CurrentActivityRoad01, &CurrentActivityRoad02, &CurrentActivityRoad03};
    // Only "01" to "03" have a field; another number makes at() throw.
    return *fields.at(std::stoi(std::string(road)) - 1);
}

void Globals::Reset() {
    currentMenu = Menus::Login;
    currentWorld = currentRoad = CurrentLastWorld = "01";
    currentActivity = CurrentActivityRoad01 = CurrentActivityRoad02 = CurrentActivityRoad03 = "00";
    // Must precede the loop, which may add entries for later worlds again.
    _currentLastRoadOfLaterWorlds.clear();
    for (int world = 1; world <= Save::kWorlds; ++world) CurrentLastRoadWorld(fmt::format("{:02}", world)) = "01";
    save = nullptr;
    originalScreenWidth = originalScreenHeight = originalScreenSize = 0;
    originalScreenAspect = maxZoomFactor = 0;
    mainWelcome = true;
    _audioSource = nullptr;
    _fontSize = minFont;
    _nextScene.clear();
    _isLoadingScene = false;
}

void Globals::LoadScene(std::string scene) {
    // Kept as a member because LoadSceneAsync loads it again.
    _nextScene = std::move(scene);
    Tween::StopAll();
    // Ends only a full pause; another time scale carries over to the next scene.
    if (Time::scale == 0) Time::scale = 1;
    Audio::StopAll();
    Audio::SetPaused(false);
    Scene::Load(_nextScene);
}

void Globals::LoadMenu(Menus menu) {
    currentMenu = menu;
    switch (menu) {
        case Menus::QuimborIntro: return LoadScene(Scenes::QuimborIntro);
        case Menus::Login: return LoadScene(Scenes::LoginScene);
        case Menus::WorldSelection:
        // Both menus share one scene; currentMenu tells them apart.
        case Menus::ActivitySelection: return LoadScene(Scenes::MenuScene);
    }
}

void Globals::LoadActivity(std::string world, std::string road, std::string activity) {
    // Must come before the moves below, which empty the arguments. Road "00" is a world's
    // introduction.
    if (road != "00") SaveManager::Instance().SaveAdvance(world, road, activity);
    currentWorld = std::move(world);
    currentRoad = std::move(road);
    currentActivity = std::move(activity);
    LoadScene(Scenes::Activity);
}

Routine<> Globals::LoadSceneAsync() {
    _isLoadingScene = true;
    // IsLoadingScene is true during this one frame of waiting.
    co_await NextFrame();
    _isLoadingScene = false;
    Scene::Load(_nextScene);
}

Sound Globals::StartClip(const AudioClipRef& clip, bool stopAudios, float volume) {
    if (!clip) throw std::invalid_argument("there is no clip to play");
    // Done before the new clip starts, or it would be silenced too.
    if (stopAudios) Audio::StopAll();
    // The registered source may be gone or switched off with its node, so it is tested at each
    // play.
    const bool usable = _audioSource && _audioSource->ActiveAndEnabled();
    return (usable ? _audioSource : SpareSource())->StartOneShot(clip, volume);
}

void Globals::SetAudioSource(Ref<AudioSource> source) {
    _audioSource = source;
    if (source) source->volume = 1;
}

void Globals::Pause() {
    Time::scale = 0;
    Audio::SetPaused(true);
}

void Globals::Resume() {
    Time::scale = 1;
    Audio::SetPaused(false);
}

void Globals::ForceSaveInstance() {
    // GetUsername reads through this pointer, so it must be set first.
    save = &SaveManager::Instance();
}

void Globals::InitializeSave(std::string_view saveFileName) {
    ForceSaveInstance();
    const auto names = save->GetSaveFilesNames();
    // The list itself may be absent as well as empty; both lead to a new record.
    if (names && !names->empty()) {
        save->LoadData(names->front());
    } else {
        save->CreateNewSaveFile(saveFileName);
    }
}

void Globals::SetFontSize(float size) {
    // 33 or less gives 33, 34 to 42 give 38, and 43 or more gives 43.
    _fontSize = size <= minFont ? minFont : size < maxFont ? midFont : maxFont;
}

std::string_view NameOf(Globals::ACTIVITY_STATES state) {
    // Indexed by the enum's value, so the names must keep its order and a new state needs its name
    // at the same place.
    static constexpr std::array kNames{"INITIATING",    "INTRO", "OUTRO",   "INSTRUCTION",   "END",
                                       "PAUSE",         "GAME",  "HINT",    "AUTO_COMPLETE", "AUDIO_VO",
                                       "WAIT_FOR_USER", "SKIP",  "CORRECT", "ERROR"};
    return kNames.at(static_cast<size_t>(state));
}

}  // namespace quimbor
