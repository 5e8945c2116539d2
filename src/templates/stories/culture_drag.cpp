/*
 * Runs a drag-and-drop story section by section, with _progress as the index of the current
 * DragSection node. Once media and nodes are loaded and the intro is spoken, LoadDragSection sets
 * a section up, speaks its instruction and opens dragging. A press on the paw makes OnButtonCheck
 * compare the visible drops with the table and start Correct or Wrong. A section ends in
 * NextSection, which offers the arrow to the next one or goes on to the outro. _state ties these
 * together: a check needs GAME, a drop sets PAUSE, and the routines that follow a drop resume only
 * from PAUSE.
 */
#include "templates/stories/culture_drag.h"

#include "engine/collision/collider.h"
#include "engine/input/button.h"
#include "engine/log.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "widgets/drag_piece.h"

namespace quimbor {
namespace {

// Sections, the arrow and spent highlights are parked here by position alone, so their visible
// flags stay as they were and must be set separately.
const Vec3 kOffScreen{1000, 1000, 0};
// A drag let go this near where it was picked up was tapped: it says its name.
constexpr float kTapRange = 10;
constexpr int kBlinks = 6;
constexpr float kBlinkTime = 0.2f;

// Changes the node's own renderer and leaves its children as they are; whole subtrees go through
// Utils::RenderGameObjectAndChilds instead. The node needs a Renderer.
void Show(Ref<Node> node, bool show) {
    node->Get<Renderer>()->visible = show;
}

// For a drop, being visible means being filled. OnButtonCheck reads the answer from this flag, so
// hiding or showing a drop merely for effect while a check can still come would change its result.
bool Shown(Ref<Node> node) {
    return node->Get<Renderer>()->visible;
}

// A drag that is shown can be picked up, and a hidden one cannot.
void ShowDrag(Ref<Node> drag, bool show) {
    Show(drag, show);
    drag->Get<Collider>()->SetEnabled(show);
}

// Governs presses, not the picture: Show has to be called as well where the paw should appear or
// vanish.
void EnablePaw(Ref<Node> paw, bool enable) {
    paw->Get<Button>()->SetEnabled(enable);
}

}  // namespace

QUIMBOR_COMPONENT(ActivityCultureDrag);

void ActivityCultureDrag::Declare(Schema& schema) {
    IBaseGameLogic::Declare(schema);
    schema.Field("debugMode", _debugMode);
    schema.Field("progressOverride", _progressOverride);
    schema.Message("OnButtonCheck", &ActivityCultureDrag::OnButtonCheck);
    schema.Message("OnArrowButtonCheck", &ActivityCultureDrag::OnArrowButtonCheck);
}

Routine<> ActivityCultureDrag::LoadMedia() {
    const RPCultureDrag& table = Table();
    const auto load = [this](const std::string& key, const std::string& path) {
        LoadClip(key, path);
        return Clip(key);
    };
    // The instruction audios set the number of rounds, so the other section lists must be at least
    // as long. Keys count from 1: section 0 loads "instruction1", "hint1" and so on, and Correct
    // and Wrong build the same keys from the section index plus 1.
    for (size_t s = 0; s < table.sectionInstructionAudios.size(); ++s) {
        const std::string n = std::to_string(s + 1);
        _audioInstructions.push_back(load("instruction" + n, table.sectionInstructionAudios[s]));
        _textInstructions.push_back(table.sectionInstructionTexts[s]);
        _sectionPostCongratsAudios.push_back(load("postCongrats" + n, table.sectionPostCongratsAudios[s]));
        _sectionHintAudios.push_back(load("hint" + n, table.sectionHintAudios[s]));
        _sectionSolutionAudios.push_back(load("solution" + n, table.sectionSolutionAudios[s]));
    }
    // The clothes of the first section have no clip.
    for (size_t s = 1; s < kSections; ++s) {
        // The lists are shifted by one because section 0 is left out: the first drag of section 1
        // gets the key "drag2_1" and lands in _dragAudios[0]. Clips must be in the order of the
        // DragContainer's children, since OnDropDraggable picks them by the drag's index.
        for (size_t i = 0; i < table.dragAudios[s].size(); ++i) {
            _dragAudios[s - 1].push_back(
                load("drag" + std::to_string(s + 1) + "_" + std::to_string(i + 1), table.dragAudios[s][i]));
        }
    }
    LoadClip("quibIntro", table.quibIntro);
    LoadClip("quibOutro1", table.quibOutro1);
    LoadClip("quibOutro2", table.quibOutro2);
    LoadClip("hintLook", table.hintLook);
    co_await IBaseGameLogic::LoadMedia();
}

Routine<> ActivityCultureDrag::LoadGameObjectsScripts() {
    const RPCultureDrag& table = Table();
    _highlightLocators = table.highlightLocatorsSection3;
    _dropLocations = table.dropLocations;
    _dragLocators = table.dragLocators;
    _correctLocations = table.correctLocations;

    _activityForeground = node->Child("ActivityForeground");
    _kidPhoto = node->Child("KidPhoto");
    _kidsContainer = node->Child("DragSection1/Kids");
    _arrowButton = node->Child("ArrowButton");
    // The order of the children decides the order of play, as _progress indexes this list
    // directly.
    for (const Ref<Node>& child : node->Children()) {
        if (child->name.find("DragSection") == std::string::npos) continue;
        _dragSections.push_back(child);
        child->SetPosition(kOffScreen);
    }

    _dragDrop = node->Get<IDragDrop2dTK>();
    // A pick-up closes the bubble and silences every voice.
    AcceptDrops(*this, _dragDrop, &ActivityCultureDrag::OnDropDraggable);
    // Dragging stays off through the intro and the first instruction, until AllowDragging turns it
    // on.
    _dragDrop->enable = false;
    co_await IBaseGameLogic::LoadGameObjectsScripts();

    _quib = Instantiate(table.quibDir, node);
    _quib->name = "CultureQuib";
    _quib->SetPosition(Vec3{0, -248, _quib->Position().z});
    _quibHead = _quib->Get<QuimborHeadFront>();
    // The body and the hat are loaded only after the head reports that it is ready.
    co_await Until([this] { return _quibHead->Ready(); });
    _quibHead->LoadBody(table.quibBody);
    if (!table.quibHat.empty()) _quibHead->LoadHat(table.quibHat);
}

Routine<> ActivityCultureDrag::StartActivity() {
    _state = INTRO;
    _progress = 0;
    // The index of the last section, not a count: NextSection goes to the end once _progress
    // exceeds it.
    _progressLimit = kSections - 1;
    Utils::RenderGameObjectAndChilds(_kidPhoto, false);
    Show(_activityForeground, false);
    co_await IBaseGameLogic::StartActivity();

    _quibButtonHook = _menuBar->node->Child("QuibButton");
    _menuBar->EnableQuibButton(false);
    if (_debugMode) {
        // The override is a section index from 0. Sections skipped this way award nothing, while
        // the score needed for the outro stays the same.
        _progress = _progressOverride;
        Log::Info("<b> DEBUG ENABLED </b>");
    }
    co_await Say(_quibHead, "quibIntro", 1);
    // Started rather than awaited, so StartActivity can finish while the section is still being
    // introduced.
    StartRoutine(LoadDragSection());
}

// Sets up the section at _progress, for the first one as well as after the arrow. INTRO holds
// until the instruction has been spoken, which keeps OnButtonCheck from acting on a half-built
// section.
Routine<> ActivityCultureDrag::LoadDragSection() {
    _state = INTRO;
    const int s = _progress;
    const Ref<Node> section = _dragSections.at(static_cast<size_t>(s));
    // Two checks a section. The second section's own question is worth 2, less 1 a wrong check.
    BeginTurn(2, 1);
    _correctCheck = _sectionCorrectDrops.at(static_cast<size_t>(s));
    _dragContainer = section->Child("DragContainer");
    _dropContainer = section->Child("DropContainer");
    _pawButton = section->Child("PawButton");

    _arrowButton->SetPosition(kOffScreen);
    ShowDrag(_arrowButton, false);
    _quib->SetPosition(Vec3{-120, -1000, _quib->Position().z});
    Show(_activityForeground, false);
    // Cleared first because section 0 has neither container; the null tests further down and in
    // Wrong would otherwise find those of an earlier section.
    _highlightContainer = _dragshadowContainer = nullptr;
    if (s == 0) {
        _hintObject = section->Child("HintFrame");
        Utils::RenderGameObjectAndChilds(_hintObject, false);
    } else {
        _highlightContainer = section->Child("HighlightContainer");
        _dragshadowContainer = section->Child("DragShadowContainer");
        Utils::RenderGameObjectAndChilds(_dragshadowContainer, true);
    }
    Show(_pawButton, false);
    EnablePaw(_pawButton, false);
    SetAudioTextInstruction(_textInstructions.at(static_cast<size_t>(s)),
                            _audioInstructions.at(static_cast<size_t>(s)));

    // These lists describe the current section alone. _drags and _dragInitPositions are filled
    // side by side, so one index serves both.
    _drags.clear();
    _drops.clear();
    _highlights.clear();
    _dragInitPositions.clear();
    for (const Ref<Node>& other : _dragSections) other->SetPosition(kOffScreen);
    section->SetPosition(Vec3{0});
    for (const Ref<Node>& drag : _dragContainer->Children()) {
        _drags.push_back(drag);
        _dragInitPositions.push_back(drag->Position());
        DragPiece::Of(drag)->raise = _dragSort - _idleSort;
        Show(drag, true);
    }
    for (const Ref<Node>& drop : _dropContainer->Children()) {
        _drops.push_back(drop);
        // Drops start hidden, that is, empty.
        Show(drop, false);
    }
    if (_highlightContainer) {
        for (const Ref<Node>& highlight : _highlightContainer->Children()) {
            _highlights.push_back(highlight);
            Utils::RenderGameObjectAndChilds(highlight, false);
            // The table gives names; they are resolved to nodes here so that GiveSolution can ask
            // whether a highlight's drag is still showing.
            if (s == 2)
                _highlightLocatedDrags[highlight->name] = _dragContainer->Child(_highlightLocators.at(highlight->name));
        }
    }
    if (s == 0) Utils::RenderGameObjectAndChilds(_kidsContainer, true);

    _menuBar->EnableQuibButton(false);
    co_await OpenInstruction();
    _quibHead->PlayHappyTalk();
    // The head goes on talking until the voices are silent, and only after that and one more
    // second are the paw and dragging enabled.
    co_await Silence();
    _quibHead->PlayHappyShut();
    co_await Seconds(1);

    _menuBar->ShowInstructions(false);
    Utils::RenderGameObjectAndChilds(_dragContainer, true);
    for (const Ref<Node>& drag : _drags) ShowDrag(drag, true);
    if (_dragshadowContainer) Utils::RenderGameObjectAndChilds(_dragshadowContainer, true);
    Show(_pawButton, true);
    EnablePaw(_pawButton, true);
    AllowDragging(true);
}

// The turn is open while the child may drag. A drop pauses it until the drag has settled: only then may the paw
// check, so that no glide or clip gives dragging back in the middle of a check.
void ActivityCultureDrag::AllowDragging(bool allow) {
    _state = allow ? GAME : PAUSE;
    _dragDrop->enable = allow;
    // The button is only ever turned on here. Pausing leaves it alone, so a routine that needs it
    // off, such as DragAudioPlayback, turns it off itself.
    if (allow) _menuBar->EnableQuibButton(true);
}

// Dragging is paused before anything else, then the drag's clip and its way home are settled
// separately. A tap in section 0 plays nothing, as that section has no clips.
void ActivityCultureDrag::OnDropDraggable(Ref<Node> drag, const DropList& hits) {
    AllowDragging(false);
    // For a node that is not in the list this equals _drags.size(), which the bounds test on the
    // next step turns into "not tapped".
    const auto index = static_cast<size_t>(std::ranges::find(_drags, drag) - _drags.begin());
    const bool tapped = index < _dragInitPositions.size() &&
                        Utils::InRange(Vec2{drag->Position()}, Vec2{_dragInitPositions[index]}, kTapRange);
    if (_progress > 0 && tapped) {
        const std::vector<AudioClipRef>& clips = _dragAudios.at(static_cast<size_t>(_progress - 1));
        if (index < clips.size()) StartRoutine(DragAudioPlayback(clips[index]));
    }
    if (const Ref<Node> zone = FirstZone(hits)) {
        InsertDrag(drag, zone, drag->name);
    } else {
        StartRoutine(ReturnDragToInitPosition(drag, 1));
    }
}

// A clip of 2 seconds outlasts the return home, which takes 1 second of glide and 0.1 of waiting.
// The return then finds a live voice and leaves dragging off, and this routine restores it at the
// clip's end.
Routine<> ActivityCultureDrag::DragAudioPlayback(AudioClipRef dragAudio) {
    _menuBar->EnableQuibButton(false);
    co_await StartClip(dragAudio).Ended();
    if (_state == PAUSE) AllowDragging(true);
}

Routine<> ActivityCultureDrag::ReturnDragToInitPosition(Ref<Node> drag, float customTime) {
    co_await DragPiece::Of(drag)->GlideHome(customTime, Ease::InOutQuad);
    co_await Seconds(0.1);
    // While a drag's name is said, its clip gives dragging back when it ends.
    if (_state == PAUSE && !Utils::LiveAudios()) AllowDragging(true);
}

void ActivityCultureDrag::InsertDrag(Ref<Node> drag, Ref<Node> dropZone, const std::string& keyword) {
    if (_debugMode) Log::Info("Injecting drag: {} in: {}", drag->name, dropZone->name);
    (void)keyword;
}

Ref<Node> ActivityCultureDrag::SearchDropObject(Ref<Node> target) {
    return _dropContainer->Child(_dropLocations.at(static_cast<size_t>(_progress)).at(target->name));
}

void ActivityCultureDrag::OnButtonCheck() {
    if (_state != GAME) return;
    // Leaving GAME at once makes a second press of the paw return early while this check is being
    // answered.
    _state = ERROR;
    _menuBar->ShowInstructions(false);
    _menuBar->EnableQuibButton(false);
    // Both counts start afresh at each check. Right drops left visible by an earlier wrong check
    // are counted again, which is why Wrong awards nothing before the last try.
    _correctCount = _scoreCount = 0;
    _dragDrop->enable = false;
    const auto s = static_cast<size_t>(_progress);
    for (const Ref<Node>& drop : _drops) {
        const bool shown = Shown(drop);
        // A drop agrees when it is filled and should be, or empty and should be. Both raise
        // _correctCount, but only a filled one raises _scoreCount. Section 1 is left out because
        // ScoreTurn scores it in Correct.
        if (shown == _correctLocations[s].at(drop->name)) {
            ++_correctCount;
            if (s != 1 && shown) ++_scoreCount;
            continue;
        }
        Show(drop, false);
        Log::Info("Wrong: {}", drop->name);
        // Reached for a wrongly filled drop and for one wrongly left empty; either way the drag
        // that the table names for it is put back home and shown.
        RestoreDrag(_dragLocators[s].at(drop->name));
        if (s == 2) {
            // Forgetting the wrong places leaves GiveSolution only the right ones to blink.
            for (Ref<Node>* place : {&_leftActionSelected, &_centerActionSelected, &_rightActionSelected}) {
                if (*place && (*place)->name == drop->name) *place = nullptr;
            }
        }
    }
    // Each right drop is worth two points here: three of them give 6.
    if (s == 2) _scoreCount *= 2;
    StartRoutine(_correctCount == _correctCheck ? Correct() : Wrong());
}

void ActivityCultureDrag::RestoreDrag(const std::string& keyword) {
    const Ref<Node> drag = _dragContainer->Child(keyword);
    DragPiece::Of(drag)->SnapHome();
    ShowDrag(drag, true);
}

Routine<> ActivityCultureDrag::Correct() {
    _particles->Play();
    Award(_scoreCount);
    if (_progress == 1) ScoreTurn();
    Show(_pawButton, false);
    EnablePaw(_pawButton, false);
    co_await Seconds(PlaySFXGood() + 0.25f);
    co_await Praise(0.5f);
    co_await Say("postCongrats" + std::to_string(_progress + 1), 0.75f);
    NextSection();
}

// CountMiss decides between another try, with a hint and dragging reopened, and the end of the
// section, with the points earned so far and the solution.
Routine<> ActivityCultureDrag::Wrong() {
    const auto s = static_cast<size_t>(_progress);
    const bool again = CountMiss();
    EnablePaw(_pawButton, false);
    co_await Seconds(PlaySFXBad() + 0.25f);
    if (again) {
        co_await Say("hint" + std::to_string(s + 1));
        if (s == 0) {
            co_await Seconds(0.5);
            Utils::RenderGameObjectAndChilds(_hintObject, true);
            co_await Say("hintLook", 0.75f);
            Utils::RenderGameObjectAndChilds(_hintObject, false);
        }
        EnablePaw(_pawButton, true);
        AllowDragging(true);
        co_return;
    }
    Award(_scoreCount);
    // Runs beside the spoken solution, so the blinking and the voice go together.
    StartRoutine(GiveSolution());
    co_await Say("solution" + std::to_string(s + 1), 0.25f);
    co_await Seconds(1);
    if (_highlightContainer) _highlightContainer->SetPosition(kOffScreen);
    // After the last section no arrow takes the paw's place, so the paw stays in view, though
    // disabled.
    if (_progress < _progressLimit) Show(_pawButton, false);
    NextSection();
}

void ActivityCultureDrag::NextSection() {
    ++_progress;
    if (_progress <= _progressLimit) return ShowArrowButton();
    _state = OUTRO;
    // Below 10 points the activity finishes without the outro.
    if (Score() >= 10) {
        StartRoutine(QuibOutro());
    } else {
        Finish();
    }
}

// Section 0 simply shows the right drops and hides the others. Later sections blink their
// highlights, and section 2 blinks the places already filled rightly along with them.
Routine<> ActivityCultureDrag::GiveSolution() {
    const auto s = static_cast<size_t>(_progress);
    if (s == 0) {
        for (const Ref<Node>& drop : _drops) Show(drop, _correctLocations[s].at(drop->name));
        co_return;
    }
    if (s == 2) {
        for (const Ref<Node>& highlight : _highlights) {
            // A hidden drag is no longer waiting to be placed, so its highlight is moved away and
            // does not blink.
            if (!Shown(_highlightLocatedDrags.at(highlight->name))) highlight->SetPosition(kOffScreen);
        }
    }
    const std::vector<Ref<Node>> placed{_leftActionSelected, _centerActionSelected, _rightActionSelected};
    const auto showPlaced = [&](bool show) {
        if (s != 2) return;
        for (const Ref<Node>& place : placed) {
            if (place) Show(place, show);
        }
    };
    for (int blink = 0; blink < kBlinks; ++blink) {
        Utils::RenderGameObjectAndChilds(_highlightContainer, true);
        showPlaced(true);
        co_await Seconds(kBlinkTime);
        Utils::RenderGameObjectAndChilds(_highlightContainer, false);
        showPlaced(false);
        co_await Seconds(kBlinkTime);
        // Matters after the last blink: the highlights end dark, but the placed pieces must stay
        // visible.
        showPlaced(true);
    }
}

void ActivityCultureDrag::ShowArrowButton() {
    _arrowButton->SetPosition(_pawButton->Position());
    ShowDrag(_arrowButton, true);
    // Dragging remains off and the paw disabled, so GAME here opens neither; the arrow is what the
    // child can press.
    _state = GAME;
}

Routine<> ActivityCultureDrag::OnArrowButtonCheck() {
    if (!_arrowButton->Get<Collider>()->Enabled()) co_return;
    // Disabled before the section loads, so a second press cannot start LoadDragSection twice.
    _arrowButton->Get<Collider>()->SetEnabled(false);
    co_await LoadDragSection();
}

Routine<> ActivityCultureDrag::QuibOutro() {
    // Shrunk to nothing while still hidden, so that the photo grows from zero when it is shown
    // later instead of appearing at full size.
    _kidPhoto->localScale = Vec3{0, 0, 1};
    _quib->SetPosition(Vec3{-120, _quib->Position().y, _quib->Position().z});
    Show(_activityForeground, true);
    for (const Ref<Node>& section : _dragSections) section->SetPosition(kOffScreen);
    _arrowButton->SetPosition(kOffScreen);
    _scoreScreen->perfectScore = Clips({"QuibToNextChallenge", "QuibPressFlashingArrow"});
    _scoreScreen->goodScore = Clips({"QuibToNextGame", "QuibPressFlashingArrow"});

    // LoadDragSection left this node at y = -1000; it now rises to -248, the height it was given
    // at loading.
    co_await Tween::MoveTo(_quib, Vec3{-120, -248, _quib->Position().z}, {.time = 1, .ease = Ease::InOutQuad});
    co_await Say(_quibHead, "QuibYouDidIt", 0.2f);
    co_await Say(_quibHead, "quibOutro1", 1);
    Utils::RenderGameObjectAndChilds(_kidPhoto, true);
    co_await Tween::ScaleTo(_kidPhoto, 1, {.time = 1});
    co_await Say(_quibHead, "quibOutro2", 3);
    Finish();
}

}  // namespace quimbor
