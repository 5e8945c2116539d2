/*
 * Coroutines run the activity and signal one another through member flags. StartActivity starts
 * PreActivity and waits until it clears isWaitingForPlayer, opens the game and waits until
 * _progress reaches _progressLimit, then waits for Outro to set isOutroFinished. During the game a
 * drop leads to Correct, Wrong or a trip back to the wheel, and a second miss leads on to
 * GiveSolution. Picking up or dropping a clue stops the wheel, and the routines release it after
 * their waits unless _solving is set. Scene ids run from 0 to 7, their clips from 01 to 08.
 */
#include "worlds/world04/road02/a03_rain_story.h"

#include "core/utils/objects.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "login/admin_sesion_kvt.h"
#include "support/unicode.h"
#include "widgets/drag_piece.h"

namespace quimbor {

namespace {

// The zero is fixed text, so the result matches a clip key for one digit only: 3 gives "sonido03",
// but 10 would give "sonido010".
std::string Numbered(std::string_view stem, int n) {
    return fmt::format("{}0{}", stem, n);
}

}  // namespace

RPW04R02A03::RPW04R02A03() {
    SetOpening("_Instruction1", "_Instruction1",
               "Arrastra los sonidos a donde corresponde y una banda sonora te sorprenderá.");
    // The pointers can be read here because the member initialisers have run before the
    // constructor body. Clip() is asked for these keys, not for the file names, and the two can
    // differ: "FondoLluvia" stands for "_Rain".
    const std::vector<std::pair<std::string, std::string*>> paths{
        {"historia01", &_historia01},
        {"historia02", &_historia02},
        {"historia03", &_historia03},
        {"historia04", &_historia04},
        {"historia05", &_historia05},
        {"historia06", &_historia06},
        {"historia07", &_historia07},
        {"historia08", &_historia08},
        {"historia09", &_historia09},
        {"historia04_1", &_historia4_1},
        {"historia04_2", &_historia4_2},
        {"sonido01", &_sonido01},
        {"sonido02", &_sonido02},
        {"sonido03", &_sonido03},
        {"sonido04", &_sonido04},
        {"sonido05", &_sonido05},
        {"sonido06", &_sonido06},
        {"sonido07", &_sonido07},
        {"sonido08", &_sonido08},
        {"pista01", &_pista01},
        {"pista02", &_pista02},
        {"pista03", &_pista03},
        {"pista04", &_pista04},
        {"pista05", &_pista05},
        {"pista06", &_pista06},
        {"pista07", &_pista07},
        {"pista08", &_pista08},
        {"FondoLluvia", &_lluviaFondo},
        {"Outro1", &_outro1},
        {"Outro2", &_outro2},
        {"OutroPostSong", &_outroPostSong},
        {"LluviaSong", &_lluviaSong},
    };
    for (const auto& [key, path] : paths) clips[key] = *path;
}

void W04R02A03Main::Declare(Schema& schema) {
    IBaseGameLogic::Declare(schema);
    schema.Field("_songSubtitle", _songSubtitle);
    schema.Field("inGameFramePosition", inGameFramePosition);
    schema.Field("inGameFrameScale", inGameFrameScale);
}

void W04R02A03Main::OnCreate() {
    _dragDrop = node->Get<IDragDrop2dTK>();
    _progress = 0;
    _progressLimit = kScenes;
    IBaseGameLogic::OnCreate();
}

void W04R02A03Main::Start() {
    // This finds _scrollData, which LoadGameObjectsScripts relies on to fill the wheel.
    InitVariables();
    IBaseGameLogic::Start();
}

void W04R02A03Main::InitVariables() {
    workFrame = node->Child("WorkFrame");
    scrollFrame = node->Child("ScrollObject");
    totalTargets = 0;
    // Only zones active at this moment count. GiveSolution uses the total as a bound on its
    // search.
    for (const Ref<Node>& found : node->Tree()) {
        if (found->Active() && found->tag == kDropZoneTag) ++totalTargets;
    }
    _scrollData = scrollFrame->Get<W04R02A03Scroll>();
}

Routine<> W04R02A03Main::LoadGameObjectsScripts() {
    co_await IBaseGameLogic::LoadGameObjectsScripts();
    // Each scene's clue is worth two points, however often it was missed.
    BeginTargets(kScenes, 2, 0);
    // The wheel must be filled before its list is fetched, since RetrieveDragList returns a copy
    // that does not follow later changes.
    _scrollData->GenerateDrags();

    _draggables = _scrollData->RetrieveDragList();
    _dropZones.clear();
    _subDrops.clear();
    // The zones have to be gathered before HideInteractables switches them off, because inactive
    // nodes are skipped here. Later steps work from these lists and so still reach hidden zones.
    for (const Ref<Node>& found : node->Tree()) {
        if (!found->Active()) continue;
        if (found->tag == kDropZoneTag) _dropZones.push_back(found);
        if (found->tag == kNotDraggableTag) _subDrops.push_back(found);
    }
    _songStand = AdminSesionKVT::FindAnywayPossible("SongContainer");
    _lyricObject = AdminSesionKVT::FindAnywayPossible("LyricText");
    _backgroundObject = AdminSesionKVT::FindAnywayPossible("_BG");
    _songKaraoke = _lyricObject->Get<KaraokeStation>();

    _dragDrop->OnDropCallback = [this](Ref<Node> drag, const DropList& hits) { AltOnDropDraggables(drag, hits); };
    _dragDrop->OnDragStartCallback = [this](Ref<Node> drag) { OnDragStart(drag); };

    // The song stand waits far below the centre until Outro slides it up to zero.
    _songStand->SetPosition({_songStand->Position().x, -1000, 0});

    _quibHead = co_await BringMascot("QuibRain", {0, -248, -2}, "Lluvia");
    _quib = _quibHead->node;
    _quib->Child("Body")->localPosition = {0, -65, -1};
    HideInteractables();
}

// The story, then the game, then the song; the frame's ending saves the stars and shows the score.
Routine<> W04R02A03Main::StartActivity() {
    co_await IBaseGameLogic::StartActivity();
    _state = INTRO;
    _menuBar->EnableQuibButton(false);
    _scrollData->canScroll = false;
    // Raised before PreActivity starts, as that routine lowers it as its last step and the wait
    // below depends on it.
    isWaitingForPlayer = true;
    EnableInteractions(false);
    StartRoutine(PreActivity());
    co_await Until([this] { return !isWaitingForPlayer; });
    co_await Seconds(0.5f);

    // Not awaited, so the frame moves and grows while the instruction opens.
    StartRoutine(LerpPlaySpace(inGameFramePosition, inGameFrameScale, 1));
    Input::SetMultiTouch(false);
    // Only the companion pictures shrink to nothing; the drop zones keep their full size as
    // targets for the clues.
    for (const Ref<Node>& picture : _subDrops) picture->localScale = Vec3{0};
    _audSour->Stop();
    co_await OpenInstruction();
    co_await While(Utils::LiveAudios);
    co_await Seconds(1);

    _menuBar->ShowInstructions(false);
    EnableDraggables();
    isWaitingForPlayer = true;
    StartRoutine(_scrollData->_dragCarousel->Get<W04R02A03Rotate>()->AnimStart());
    _scrollData->canScroll = true;
    _menuBar->EnableQuibButton(true);
    _state = GAME;
    // Correct and GiveSolution both raise _progress, so a scene solved for the child also brings
    // the end nearer.
    co_await Until([this] { return _progress >= _progressLimit; });

    _menuBar->EnableQuibButton(false);
    // The limit is reached while the last clue's sounds may still be playing, so the outro holds
    // back until the source is silent.
    co_await While([this] { return _audSour->IsPlaying(); });
    co_await Seconds(2);
    StartRoutine(Outro());
    co_await Until([this] { return isOutroFinished; });
    StartRoutine(EndActivity());
}

// Progress goes by the clock, not by frames: with an overtime of 1, a quarter of a second in gives
// t = 0.25, and a scale going from 1 to 1.2 stands at 1.05. An overtime of zero skips the loop, so
// nothing is divided by it and the frame jumps to its target.
Routine<> W04R02A03Main::LerpPlaySpace(Vec3 targetPosition, float targetScale, float overtime) {
    const Vec3 fromPosition = workFrame->Position();
    const Vec3 fromScale = workFrame->localScale;
    const Vec3 toScale{targetScale, targetScale, 1};
    const double start = Time::Now();
    while (Time::Now() - start < overtime) {
        const float t = std::clamp(static_cast<float>((Time::Now() - start) / overtime), 0.0f, 1.0f);
        workFrame->SetPosition(glm::mix(fromPosition, targetPosition, t));
        workFrame->localScale = glm::mix(fromScale, toScale, t);
        co_await NextFrame();
    }
    // It ends exactly there, whatever the frame rate.
    workFrame->SetPosition(targetPosition);
    workFrame->localScale = toScale;
}

// Runs beside PreActivity, which tells the same clip. Both go by that clip's length, so the mascot
// slides away during the extra second PreActivity waits after it.
Routine<> W04R02A03Main::IntroQuib() {
    co_await NextFrame();
    _quibHead->PlayHappyTalk();
    co_await Seconds(Clip("historia01")->Length());
    _quibHead->PlayHappyShut();
    Tween::MoveTo(_quib, {0, -1000, 0}, {.time = 1, .ease = Ease::InOutQuad});
}

// The rain loop goes on under the story: its one-shots play over it on the same source.
Routine<> W04R02A03Main::PlayBackgroundRain(bool rainInput) {
    shouldPlayRain = rainInput;
    // The name is lowered before comparing because the path of this clip ends in "_Rain". If the
    // rain is already playing, the routine leaves it alone rather than starting it over.
    isRainPlaying = _audSour->IsPlaying() && _audSour->clip && ToLower(_audSour->clip->Name()) == "_rain";
    if (isRainPlaying) co_return;
    _audSour->clip = Clip("FondoLluvia");
    _audSour->loop = true;
    // With a false rainInput the clip is loaded and set to loop, but stays silent.
    if (shouldPlayRain) {
        _audSour->Play();
        shouldPlayRain = false;
    }
}

// The growth takes one second and runs alongside the sound. Tell waits out each clip, so three
// times means three full plays in a row before the pause.
Routine<> W04R02A03Main::Reveal(int scene, std::string sound, int times, float pause) {
    StartRoutine(RevealStorySprite(scene, Vec3{1}, 1));
    FindAndShowDropZone(scene);
    for (int time = 0; time < times; ++time) co_await Tell(sound);
    co_await Seconds(pause);
}

// Scene n goes with sound n + 1, so scene 0 plays sonido01 and scene 7 plays sonido08. Every step
// is awaited, which keeps narration and sounds from overlapping.
Routine<> W04R02A03Main::PreActivity() {
    StartRoutine(IntroQuib());
    co_await Tell("historia01", 1);
    StartRoutine(PlayBackgroundRain(true));
    co_await Tell("historia02");
    co_await Reveal(0, "sonido01", 3, 1);
    co_await Tell("historia03");
    co_await Reveal(1, "sonido02", 1, 1);
    co_await Tell("historia04_1");
    co_await Reveal(2, "sonido03", 1, 1);
    co_await Tell("historia04_2");
    co_await Reveal(3, "sonido04", 1, 1);
    co_await Tell("historia05");
    co_await Reveal(4, "sonido05", 1, 1);
    co_await Tell("historia06");
    co_await Reveal(5, "sonido06", 1, 1);
    co_await Tell("historia07");
    co_await Reveal(6, "sonido07", 1, 2);
    co_await Tell("historia08");
    co_await Tell("historia09");
    co_await Reveal(7, "sonido08", 1, 2);
    node->Child("SafeZone")->SetActive(true);
    // Must come last, since StartActivity moves on to the game as soon as it sees this.
    isWaitingForPlayer = false;
}

// Grows the zone and the picture that share an id together, each from whatever scale it has now.
// An id missing from either list makes FindWithID throw.
Routine<> W04R02A03Main::RevealStorySprite(int targetID, Vec3 target, float overTime) {
    const Ref<Node> zone = FindWithID(_dropZones, targetID);
    const Ref<Node> picture = FindWithID(_subDrops, targetID);
    const Vec3 zoneFrom = zone->localScale;
    const Vec3 pictureFrom = picture->localScale;
    const double start = Time::Now();
    while (Time::Now() - start < overTime) {
        const float t = std::clamp(static_cast<float>((Time::Now() - start) / overTime), 0.0f, 1.0f);
        zone->localScale = glm::mix(zoneFrom, target, t);
        picture->localScale = glm::mix(pictureFrom, target, t);
        co_await NextFrame();
    }
    zone->localScale = target;
    picture->localScale = target;
}

void W04R02A03Main::HideInteractables() {
    for (const Ref<Node>& clue : _draggables) clue->SetActive(false);
    for (const Ref<Node>& zone : _dropZones) zone->SetActive(false);
}

// The scene's drop zone shows and stays marked; the scenes not yet told stay hidden.
void W04R02A03Main::FindAndShowDropZone(int searchID) {
    // The search stops at the match, so zones after it are left as they were. A zone before it is
    // switched on and, unless already revealed, off again: with 0 and 1 told, looking for 2 leaves
    // both showing.
    for (const Ref<Node>& zone : _dropZones) {
        zone->SetActive(true);
        const Ref<W04R02A03Object> object = zone->Get<W04R02A03Object>();
        if (object->objectID == searchID) {
            object->isRevealed = true;
            return;
        }
        if (!object->isRevealed) zone->SetActive(false);
    }
}

void W04R02A03Main::EnableDraggables() {
    for (const Ref<Node>& clue : _draggables) {
        if (clue) clue->SetActive(true);
    }
}

// Prepares what the drop will need: the raised drawing order is taken back there, and the stored
// position serves both the tap test and the way home.
void W04R02A03Main::OnDragStart(Ref<Node> drag) {
    Utils::StopLiveAudios();
    _menuBar->ShowInstructions(false);
    _scrollData->canScroll = false;
    SetupDragSortingLayer(drag, true);
    CaptureOriginalPosition(drag);
}

// The change is relative, so each raise by _dragSortOverride needs one matching lowering; a missed
// one would leave the sprite 5 too high or too low.
void W04R02A03Main::SetupDragSortingLayer(Ref<Node> drag, bool isDragging) {
    drag->Get<Sprite>()->order += isDragging ? _dragSortOverride : -_dragSortOverride;
}

// There is a single stored position, so it only holds for the clue picked up last.
void W04R02A03Main::CaptureOriginalPosition(Ref<Node> target) {
    _draggableInitPosition = target->Position();
}

Routine<> W04R02A03Main::ReturnToOriginalPosition(Ref<Node> target) {
    _scrollData->canScroll = false;
    Tween::MoveTo(target, _draggableInitPosition, {.time = 1});
    // The wait outlasts the one-second move by 0.3 seconds, so the clue is at rest before dragging
    // comes back.
    co_await Seconds(1.3f);
    // A second miss may have started a solution during the wait; the locks are then left for
    // GiveSolution to lift.
    if (_solving) co_return;
    _scrollData->canScroll = true;
    _dragDrop->enable = true;
}

// Locks dragging and the wheel first; the routine chosen below lifts the locks once its waits are
// over.
void W04R02A03Main::AltOnDropDraggables(Ref<Node> drag, const DropList& hits) {
    _dragDrop->enable = false;
    _scrollData->canScroll = false;
    SetupDragSortingLayer(drag, false);
    const Ref<Node> zone = FirstZone(hits);
    // A solved scene's zone has lost this tag, so dropping on it counts as no zone and costs no
    // miss.
    if (zone && zone->tag == kDropZoneTag) {
        if (IdOf(zone) == IdOf(drag)) {
            StartRoutine(Correct(drag, zone));
        } else {
            StartRoutine(Wrong(drag, zone));
            StartRoutine(ReturnToOriginalPosition(drag));
        }
    } else {
        StartRoutine(ReturnToOriginalPosition(drag));
    }
    // A clue that has hardly moved was tapped, so its own sound is played: id 2 gives sonido03.
    if (glm::distance(drag->Position(), _draggableInitPosition) < kTapDistance) {
        StartRoutine(OnDropClueSound(IdOf(drag) + 1));
        StartRoutine(ReturnToOriginalPosition(drag));
    }
}

Routine<> W04R02A03Main::OnDropClueSound(int soundID) {
    _menuBar->EnableQuibButton(false);
    co_await Tell(Numbered("sonido", soundID));
    if (_solving) co_return;
    _menuBar->EnableQuibButton(true);
    _dragDrop->enable = true;
}

Routine<> W04R02A03Main::Correct(Ref<Node> drag, Ref<Node> correctDropZone) {
    _menuBar->EnableQuibButton(false);
    _scrollData->canScroll = false;
    // Snapping comes before RemoveDrag: it takes the clue out of its slot and into the zone, so
    // the refilled wheel no longer holds it.
    drag->Get<W04R02A03Object>()->SnapToTarget(correctDropZone);
    correctDropZone->tag = "Untagged";
    drag->tag = "Untagged";
    const int id = IdOf(correctDropZone);
    ++_progress;
    // After the last clue there is nothing to refill, as the whole scroll frame is hidden just
    // below.
    if (_progress != _progressLimit) _scrollData->RemoveDrag(drag);
    ScoreTarget(id);
    _particles->Play();
    if (_progress == _progressLimit) scrollFrame->SetActive(false);
    co_await Seconds(PlaySFXGood());
    co_await Seconds(PlayQuibCongrats());
    co_await Tell(Numbered("pista", id + 1));
    // After the last clue the paw button stays off, because the outro follows.
    Unlock(_progress != _progressLimit);
    co_await NextFrame();
}

Routine<> W04R02A03Main::Wrong(Ref<Node> drag, Ref<Node> /*correctDropZone*/) {
    _scrollData->canScroll = false;
    _menuBar->EnableQuibButton(false);
    // Misses are counted by scene id, and copies of a clue on the wheel share that id. One miss
    // with each of two copies therefore makes two.
    MissTarget(IdOf(drag));
    const int errors = TargetMisses(IdOf(drag));
    // From the second miss on, nothing may be picked up until the clue is in its scene.
    if (errors == 2) _solving = true;
    co_await Seconds(PlaySFXBad());
    if (errors == 1) {
        co_await Tell("QuibTryAgain");
        Unlock(true);
    }
    if (errors == 2) StartRoutine(GiveSolution(drag));
    co_await NextFrame();
}

Routine<> W04R02A03Main::GiveSolution(Ref<Node> drag) {
    const Ref<Node> frame = node->Child("WorkFrame");
    const Ref<W04R02A03Object> clue = drag->Get<W04R02A03Object>();
    co_await Seconds(0.5f);
    // Only the first totalTargets children of WorkFrame are searched, so the zones must stand
    // among them. Children without a scene id are passed over.
    for (int index = 0; index < totalTargets && index < frame->ChildCount(); ++index) {
        const Ref<Node> zone = frame->Child(index);
        const Ref<W04R02A03Object> object = zone->TryGet<W04R02A03Object>();
        if (!object || object->objectID != clue->objectID) continue;
        // The clue may still be on its way back to the wheel, and two moves at once would pull it
        // in different directions.
        Tween::Stop(drag, TweenKind::Move);
        Tween::MoveTo(drag, zone->Position(), {.time = 1});
        co_await Seconds(1);
        clue->SnapToTarget(zone);
        zone->tag = "Untagged";
        drag->tag = "Untagged";
        co_await Tell(Numbered("sonido", clue->objectID + 1));
        _scrollData->RemoveDrag(drag);
        // RemoveDrag has destroyed the old copies and made new ones, so the stored list is fetched
        // again.
        _draggables = _scrollData->RetrieveDragList();
        ++_progress;
        if (_progress == _progressLimit) scrollFrame->SetActive(false);
        break;
    }
    // Has to be cleared first, because Unlock does nothing while it is set.
    _solving = false;
    Unlock(_progress != _progressLimit);
}

void W04R02A03Main::Unlock(bool paw) {
    if (_solving) return;
    _dragDrop->enable = true;
    _scrollData->canScroll = true;
    if (paw) _menuBar->EnableQuibButton(true);
}

// The slide takes one second in any case; `wait` only sets how long the caller is held.
Routine<> W04R02A03Main::MoveQuib(Vec3 to, float wait) {
    Tween::MoveTo(_quib, to, {.time = 1, .ease = Ease::InOutQuad});
    co_await Seconds(wait);
}

Routine<> W04R02A03Main::Outro() {
    EnableInteractions(false);
    workFrame->SetActive(false);
    _lyricObject->Get<Renderer>()->visible = false;
    _backgroundObject->Get<Sprite>()->SetSprite("fondo_cierre");
    co_await MoveQuib({0, -248, 0}, 1);
    _quibHead->PlayHappyTalk();
    co_await Tell("Outro1");
    co_await Tell("Outro2");
    _quibHead->PlayHappyShut();
    co_await MoveQuib({0, -1000, 0}, 1);
    Tween::MoveTo(_songStand, Vec3{0}, {.time = 1, .ease = Ease::InOutQuad});
    co_await Seconds(1);
    StartRoutine(PlaySongKaraoke(Clip("LluviaSong")));
    _lyricObject->Get<Renderer>()->visible = true;
    // The song runs in its own routine, and this wait follows the clip's length rather than that
    // routine's end.
    co_await Seconds(Clip("LluviaSong")->Length());
    _audSour->Stop();
    co_await Seconds(0.5f);
    Tween::MoveTo(_songStand, {0, -1000, 0}, {.time = 1, .ease = Ease::InOutQuad});
    co_await Seconds(1.1f);
    co_await MoveQuib({0, -248, 0}, 1);
    _quibHead->PlayHappyTalk();
    co_await Tell("OutroPostSong");
    _quibHead->PlayHappyShut();
    co_await Seconds(1);
    isOutroFinished = true;
}

Routine<> W04R02A03Main::PlaySongKaraoke(AudioClipRef inputAudio) {
    _songKaraoke->archivoSubtitulo = _songSubtitle;
    _songKaraoke->normalColor = colors::kBlack;
    co_await _songKaraoke->LoadSubtitle("");
    // The rain left this shared source looping, and the song would otherwise start again at its
    // end.
    _audSour->loop = false;
    _audSour->clip = inputAudio;
    co_await _songKaraoke->StartSubtitlingPerCharacter(_audSour, 0.5f, 0.8f);
}

// Empty references are skipped and the first match wins. It throws rather than returning nothing,
// so callers use the result unchecked.
Ref<Node> W04R02A03Main::FindWithID(const std::vector<Ref<Node>>& nodes, int id) const {
    for (const Ref<Node>& found : nodes) {
        if (found && IdOf(found) == id) return found;
    }
    throw std::runtime_error(fmt::format("no scene {} in the story", id));
}

int W04R02A03Main::IdOf(Ref<Node> node) {
    return node->Get<W04R02A03Object>()->objectID;
}

QUIMBOR_COMPONENT(W04R02A03Main);
QUIMBOR_SLOT(W04R02A03, RPW04R02A03);

}  // namespace quimbor
