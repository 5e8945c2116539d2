/*
 * Runs one activity from loading to result. Start makes the tables of the current slot and starts
 * LoadAssets, which loads the clips, hooks the scene's shared screens to this object, hands them
 * their texts and clips, and starts StartActivity. During play `_state` holds the phase, while
 * `_turns` and `_progress` count. EndActivity sends the result, saves the stars and waits for the
 * score screen, whose buttons lead to a retry, the menu or the next slot. A slot that cannot be
 * loaded goes back to the activity menu.
 */
#include "activity_frame/base_game_logic.h"

#include "activity_frame/loading_screen.h"
#include "activity_frame/tables/resource_paths.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "login/admin_sesion_kvt.h"
#include "login/velmoria_fb.h"

namespace quimbor {
namespace {

// Null when the scene has no background for this road, which is why the callers test it.
Ref<Node> RoadBackground() {
    return Scene::Find("BackgroundW" + Globals::currentWorld + "R" + Globals::currentRoad);
}

// A missing clip is logged and left empty, so that the activity can still be played.
AudioClipRef LoadOrReport(const std::string& path) {
    AudioClipRef clip;
    // An empty path means that the activity has no such clip, and is passed over without a log
    // entry.
    if (!path.empty()) Guarded(nullptr, [&] { clip = Assets::Load<AudioClip>(path); });
    return clip;
}

}  // namespace

void IBaseGameLogic::Declare(Schema& schema) {
    schema.Message("RetryActivity", &IBaseGameLogic::RetryActivity);
    schema.Message("ToWorldMap", &IBaseGameLogic::ToWorldMap);
    schema.Message("ToNextActivity", &IBaseGameLogic::ToNextActivity);
    schema.Message("CancelInstruction", &IBaseGameLogic::CancelInstruction);
}

void IBaseGameLogic::OnCreate() {
    // The log messages further down identify the activity by this name.
    node->name = Slot::Current().Name();
}

void IBaseGameLogic::Start() {
    Input::SetMultiTouch(false);
    SetActivityResources();
    if (!actRes) return AbandonSlot("it has no table");
    if (const std::string mismatch = TableMismatch(*wrlRes, *actRes); !mismatch.empty()) {
        // Nothing may read a table of the wrong kind.
        actRes.reset();
        return AbandonSlot(mismatch);
    }

    // A clear colour in the table means that the camera keeps the background it has.
    if (actRes->backgroundColor != colors::kClear) Camera::Main()->background = actRes->backgroundColor;
    if (const Ref<Node> background = RoadBackground()) background->Get<Renderer>()->visible = actRes->renderBackground;
    // Start returns before anything is loaded, so code that needs clips or the menu bar has to
    // wait for the later steps.
    StartRoutine(LoadAssets());
}

void IBaseGameLogic::SetActivityResources() {
    wrlRes = ActivityRegistry::MakeWorldTable();
    actRes = ActivityRegistry::MakeActivityTable();
}

void IBaseGameLogic::AbandonSlot(std::string_view reason) {
    Log::Error("{} cannot be loaded: {}", Slot::Current().Name(), reason);
    Globals::LoadMenu(Globals::Menus::ActivitySelection);
}

Routine<> IBaseGameLogic::LoadAssets() {
    // By the next frame the activity's other components have started, and a subclass has finished its own Start.
    co_await NextFrame();
    try {
        // The order matters: WaitForLoad needs both the clips from the first step and the screens
        // found in the second. An exception in either step abandons the slot, and the activity
        // does not start.
        co_await LoadMedia();
        co_await LoadGameObjectsScripts();
    } catch (const std::exception& error) {
        AbandonSlot(error.what());
        co_return;
    }
    co_await WaitForLoad();
}

Routine<> IBaseGameLogic::LoadMedia() {
    _generalAudios["QuibIntro"] = LoadOrReport(actRes->audioQuibIntro);
    _generalAudios["QuibGameObjective"] = LoadOrReport(actRes->audioQuibGameObjective);
    for (const auto& [key, path] : ResourcePathsGenerals::Clips()) _generalAudios[key] = LoadOrReport(path);
    // The activity's own clips go into a separate map, which Clip searches first, so they can
    // replace a general clip of the same key without overwriting it.
    for (const auto& [key, path] : actRes->clips) LoadClip(key, path);
    Scene::Get("LoadingScreen")->Get<ILoadingScreen>()->SetProgress(1);
    co_return;
}

Routine<> IBaseGameLogic::LoadGameObjectsScripts() {
    // This source is shared with Globals and is also one of those that Silence listens to.
    _audSour = node->GetOrAdd<AudioSource>();
    Globals::SetAudioSource(_audSour);

    _menuBar = Scene::Get("MenuBar")->Get<IMenuBar>();
    // The callbacks here and below capture a bare `this`, so they may be called only while this
    // object lives.
    _menuBar->OnInstructionCallback = [this] { OnInstructionButton(); };
    _menuBar->OnHomeCallback = [this] { OnHomeButton(); };
    _menuBar->OnFontSizeOpenCallback = [this] { OnFontSizeOpen(); };
    _menuBar->OnFontSizeCloseCallback = [this] { OnFontSizeClose(); };

    _exitMenu = Scene::Get("ExitMenu")->Get<IExitMenu>();
    _exitMenu->OnAcceptCallback = [this] { OnAcceptExitButton(); };
    _exitMenu->OnCancelCallback = [this] { OnCancelExitButton(); };

    _scoreScreen = Scene::Get("ScoreScreenLogic")->Get<ScoreScreenGameLogic>();
    _scoreScreen->OnScoreComplete = [this] { OnScoreScreenComplete(); };
    _scoreScreen->OnReplayBttn = [this] { RetryActivity(); };
    _scoreScreen->OnHomeBttn = [this] { ToWorldMap(); };
    _scoreScreen->OnNextBttn = [this] { ToNextActivity(); };

    _particles = Scene::Get("IParticlesStar")->Get<IParticlesStar>();
    _particles->OnCompleteCallback = [this] { ParticleStarsCompleted(); };

    _loadingScreen = Scene::Get("LoadingScreen")->Get<ILoadingScreen>();
    co_return;
}

Routine<> IBaseGameLogic::WaitForLoad() {
    SetAudioTextInstruction(actRes->textQuibGameObjective, Clip("QuibGameObjective"));
    _scoreScreen->perfectScore = Clips({"QuibGreatWork", "QuibToNextChallenge", "QuibPressFlashingArrow"});
    _scoreScreen->goodScore = Clips({"QuibYouDidIt", "QuibToNextGame", "QuibPressFlashingArrow"});
    _scoreScreen->badScore = Clips({"QuibRetry"});
    StartRoutine(StartActivity());
    co_return;
}

// The start time is taken after the two seconds of waiting, just before the loading screen goes,
// so the wait does not count as playing time.
Routine<> IBaseGameLogic::StartActivity() {
    if (const Ref<Node> background = RoadBackground()) background->SetActive(false);
    co_await Seconds(2);
    VelmoriaFB::StartActivityTimestamp();
    startTime = Time::Calendar();
    _loadingScreen->node->SetActive(false);
    Log::Info("{} has started", node->name);
}

Routine<> IBaseGameLogic::EndActivity() {
    // SaveStars sets `_finished`, and nothing is awaited between this test and that call, so a
    // second EndActivity cannot send the result twice.
    if (_finished) co_return;
    _state = END;
    _menuBar->ShowMenuBar(false);
    // Must be set before SendResult, which hands the end time in together with the score.
    endTime = Time::Calendar();
    SendResult();
    SaveStars();
    _scoreScreen->ScoreCatch(Score());
    // Only the children are switched off; the node that carries this logic is left as it is.
    for (const Ref<Node>& child : node->Children()) child->SetActive(false);
    co_await Until([this] { return _scoreScreen->ScoreComplete(); });
}

Routine<> IBaseGameLogic::GameOver() {
    _state = END;
    co_await NextFrame();
}

void IBaseGameLogic::SendResult() {
    VelmoriaFB::EndActivityTimestamp(Score());
    HandInResult();
}

void IBaseGameLogic::HandInResult() {
    // A code set on the activity itself takes precedence over the one looked up by slot name. With
    // neither, no result is handed in here, though SendResult has already reported the score to
    // VelmoriaFB.
    if (const auto code = activityCode ? activityCode : CodeOfSlot(Slot::Current().Name())) {
        AdminSesionKVT::Instance()->AgregarResultadoEjercicioActividadCurrentUser(startTime, endTime, Score(), *code);
    }
}

void IBaseGameLogic::SaveStars() {
    // Set before the early return, so the activity counts as finished even when there is no record
    // to save stars in.
    _finished = true;
    if (!Globals::save || !Globals::save->HasRecord()) return;
    const Slot slot = Slot::Current();
    Globals::save->SaveStars(slot.world, slot.road, slot.activity, Globals::StarsForScore(Score()));
}

void IBaseGameLogic::RetryActivity() {
    Globals::LoadScene(Scenes::Activity);
}

void IBaseGameLogic::ToWorldMap() {
    Globals::LoadMenu(Globals::Menus::ActivitySelection);
}

void IBaseGameLogic::ToNextActivity() {
    const Slot next = Slot::Current().Next();
    const SaveManager& progress = SaveManager::Instance();
    // A road's key whose state is no longer 0 is not played from here; the child goes back to the
    // menu instead.
    if (next.activity == "Key" && progress.GetRoadKeyState(next.world, next.road) != 0) return ToWorldMap();
    Globals::LoadActivity(next.world, next.road, next.activity);
}

void IBaseGameLogic::EnableInteractions(bool enable) {
    // There is no menu bar until LoadGameObjectsScripts has run; a call before that does nothing.
    if (_menuBar) _menuBar->EnableQuibButton(enable);
}

void IBaseGameLogic::CancelInstruction() {
    Utils::StopLiveAudios();
    if (_menuBar->InstructionVisible()) _menuBar->ForceCollapseTextBubble();
}

void IBaseGameLogic::StopInstructionCoroutinesKaraokes() {
    CancelInstruction();
    // The member is emptied first, so it no longer refers to the routine while that is being
    // stopped.
    std::exchange(_cRoutine, {}).Stop();
    // Closing the bubble may have run an action that speaks.
    Utils::StopLiveAudios();
}

void IBaseGameLogic::OpenTurn() {
    _state = GAME;
    EnableInteractions(true);
}

// The counterpart of OpenTurn. It leaves `_state` alone, which Right, Miss or EndActivity then
// sets.
void IBaseGameLogic::CloseTurn() {
    StopInstructionCoroutinesKaraokes();
    EnableInteractions(false);
}

Routine<> IBaseGameLogic::Right(float pause) {
    // Scored before the reward is awaited, so the point counts even if the routine is cut short
    // during the pause.
    ScoreTurn();
    co_await Reward(pause);
}

void IBaseGameLogic::ScoreTurn() {
    _state = CORRECT;
    _turns.ScoreTurn();
}

bool IBaseGameLogic::CountMiss(std::optional<int> penalty) {
    return _turns.Miss(penalty);
}

Routine<bool> IBaseGameLogic::Miss(float pause, std::optional<int> penalty) {
    _state = ERROR;
    // The miss is counted before the sound, but the caller learns the answer of `_turns` only
    // after the sound and the pause.
    const bool again = CountMiss(penalty);
    co_await Seconds(PlaySFXBad() + pause);
    co_return again;
}

// Unlike ScoreTurn and Miss, the two target methods do not touch `_state`, so the turn stays in
// its phase while single targets are counted.
int IBaseGameLogic::ScoreTarget(int target) {
    return _turns.ScoreTarget(target);
}

bool IBaseGameLogic::MissTarget(int target, std::optional<int> penalty) {
    return _turns.MissTarget(target, penalty);
}

Routine<> IBaseGameLogic::NextOrFinish(float lastPause) {
    // Counts the turn just done. With a limit of 3, the first two calls go on to NextTurn and the
    // third waits `lastPause` and finishes.
    if (++_progress < _progressLimit) co_return NextTurn();
    co_await Seconds(lastPause);
    Finish();
}

void IBaseGameLogic::OnHomeButton() {
    // The phase is remembered so that cancelling the dialog can bring it back.
    _prevState = std::exchange(_state, PAUSE);
    Scene::Hold(node);
    _menuBar->ShowMenuBar(false);
    _exitMenu->ShowExitMenu(true);
}

void IBaseGameLogic::OnCancelExitButton() {
    _exitMenu->ShowExitMenu(false);
    _menuBar->ShowMenuBar(true);
    Scene::Hold(nullptr);
    // If something else has changed the state while the dialog was open, that newer state stands.
    if (_state == PAUSE) _state = _prevState;
}

void IBaseGameLogic::OnAppPause(bool paused) {
    // Returning to the app while the exit dialog is open must not set the game going behind it, so
    // it stays paused until the dialog is answered.
    const bool dialogOpen = _exitMenu && _exitMenu->Shown();
    paused || dialogOpen ? Globals::Pause() : Globals::Resume();
}

AudioClipRef IBaseGameLogic::Clip(const std::string& key) const {
    // A key whose file failed to load is still in the map, so this returns its empty clip and does
    // not fall back to the general one.
    if (_activityAudios.contains(key)) return _activityAudios.at(key);
    if (_generalAudios.contains(key)) return _generalAudios.at(key);
    Log::Error("{} has no clip \"{}\"", node->name, key);
    return nullptr;
}

std::vector<AudioClipRef> IBaseGameLogic::Clips(const Strings& keys) const {
    std::vector<AudioClipRef> clips;
    // An unknown key adds a null entry, so the list keeps the length and order of the keys.
    for (const std::string& key : keys) clips.push_back(Clip(key));
    return clips;
}

void IBaseGameLogic::LoadClip(const std::string& key, const std::string& path) {
    _activityAudios[key] = LoadOrReport(path);
}

Sound IBaseGameLogic::StartClip(const AudioClipRef& clip, bool stopOtherAudios, float volume) {
    if (clip) return Globals::StartClip(clip, stopOtherAudios, volume);
    Log::Error("{} played a clip that is missing", node->name);
    return {};
}

// Captures handles and not `this`, and ends when the activity's node is gone. The sources are
// gathered anew at each check, so a sound from a node added during the wait is heard too; the
// voice source and the bubble's are those known at the time of the call.
Wait IBaseGameLogic::Silence() const {
    return While([sources = std::vector<Ref<AudioSource>>(), activity = node, voices = _audSour,
                  bubble = _menuBar ? _menuBar->node->Get<AudioSource>() : nullptr]() mutable {
        if (!activity) return false;
        sources = activity->GetAllInTree<AudioSource>();
        sources.push_back(voices);
        sources.push_back(bubble);
        return std::ranges::any_of(sources,
                                   [](const Ref<AudioSource>& source) { return source && source->IsPlaying(); });
    });
}

float IBaseGameLogic::PlayQuibCongrats() {
    return Play(fmt::format("QuibGood{}", Random::Range(1, 6)));
}

// Not a coroutine itself: the mouth and the clip start at the call, and the routine it returns
// covers the wait for the end and the shutting of the mouth.
Routine<> IBaseGameLogic::Say(Ref<QuimborHeadFront> mascot, const std::string& key, float pause) {
    mascot->PlayHappyTalk();
    return MouthWhile(mascot, StartClip(Clip(key)), pause);
}

Routine<> IBaseGameLogic::MouthWhile(Ref<QuimborHeadFront> mascot, Sound sound, float pause) {
    co_await sound.Ended();
    mascot->PlayHappyShut();
    if (pause > 0) co_await Seconds(pause);
}

// The stars and the sound start at the call, even if the caller does not await the result, which
// is merely the time to wait.
Wait IBaseGameLogic::Reward(float pause) {
    _particles->Play();
    return Seconds(PlaySFXGood() + pause);
}

Routine<> IBaseGameLogic::GoodOutro() {
    co_await Say("QuibGreatWork");
    co_await Say("QuibToNextGame");
    // Not awaited, so the outro is over while this clip is still playing.
    Play("QuibPressFlashingArrow");
}

Routine<> IBaseGameLogic::BadOutro() {
    co_await Say("QuibRetry");
}

void IBaseGameLogic::SetAudioTextInstruction(std::string text, AudioClipRef audio, std::source_location where) {
    _menuBar->instructionSource = where;
    _menuBar->SetQuibText(std::move(text));
    _menuBar->instruction = std::move(audio);
}

void IBaseGameLogic::SetAudioTextExitMenu(std::string text, AudioClipRef audio) {
    _exitMenu->SetText(std::move(text));
    _exitMenu->exitAudioClip = std::move(audio);
}

Routine<> IBaseGameLogic::OpenInstruction() {
    _menuBar->ShowInstructions(true);
    // The second condition ends the wait when the bubble is closed before it has fully opened, as
    // CancelInstruction can do; otherwise the routine would hang.
    co_await Until([this] { return _menuBar->Open() || !_menuBar->InstructionVisible(); });
}

Routine<> IBaseGameLogic::GiveInstruction() {
    co_await OpenInstruction();
    co_await Silence();
}

Routine<Ref<QuimborHeadFront>> IBaseGameLogic::BringMascot(std::string name, Vec3 position, std::string body) {
    // The z of a Vec3 becomes the depth; the overload for a Vec2 passes none, and the mascot keeps
    // the depth of its prefab.
    return BringMascot(std::move(name), Vec2{position}, position.z, std::move(body));
}

Routine<Ref<QuimborHeadFront>> IBaseGameLogic::BringMascot(std::string name, Vec2 position, std::string body) {
    return BringMascot(std::move(name), position, std::nullopt, std::move(body));
}

Routine<Ref<QuimborHeadFront>> IBaseGameLogic::BringMascot(std::string name, Vec2 position, std::optional<float> depth,
                                                           std::string body) {
    // As a child of the activity's node, the mascot is hidden by EndActivity, and its sounds count
    // for Silence.
    const Ref<Node> mascot = Instantiate(kMascotPrefab, node);
    mascot->name = std::move(name);
    mascot->SetPosition(Vec3{position, depth.value_or(mascot->Position().z)});
    const Ref<QuimborHeadFront> head = mascot->Get<QuimborHeadFront>();
    // The body is loaded only once the head reports that it is ready, so the caller gets a mascot
    // that can be used at once.
    co_await Until([head] { return head->Ready(); });
    head->LoadBody(body);
    co_return head;
}

Routine<> IBaseGameLogic::InstructAndLeave(Ref<QuimborHeadFront> mascot, float pause) {
    mascot->PlayHappyTalk();
    // The mouth moves until the activity is silent, not just until the instruction's own clip
    // ends.
    co_await GiveInstruction();
    mascot->PlayHappyShut();
    co_await Seconds(pause);
    _menuBar->ShowInstructions(false);
    // Keeps the depth, so the mascot stays in its layer while it slides out. It is moved away but
    // not destroyed.
    const Vec3 below{0, -1000, mascot->node->Position().z};
    co_await Tween::MoveTo(mascot->node, below, {.time = 1, .ease = Ease::InOutQuad});
}

}  // namespace quimbor
