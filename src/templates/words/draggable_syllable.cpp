/*
 * Runs a fixed number of exercises in which the first two letters of a word are dragged into its
 * gap. Each exercise shuffles and renames the options, says the word and then opens the turn; a
 * drop on the gap closes it and leads to the praise, to another try or to the answer. An option's
 * node name is its syllable, and that one name serves to judge the drop, to find the circle's
 * place and to choose the clip. `_audioAsignedObject` and `_dragCorrectNameSyllable` hold the
 * current word and answer for all these steps.
 */
#include "templates/words/draggable_syllable.h"

#include "engine/collision/collider.h"
#include "engine/input/button.h"
#include "widgets/drag_piece.h"

namespace quimbor {
namespace {

// Names the tween on the activity's node, so that SecondError can stop the pulse that it started.
constexpr std::string_view kCirclePulse = "destacando1";

}  // namespace

void GameLogicDraggableSyllable::Declare(Schema& schema) {
    IBaseGameLogic::Declare(schema);
    schema.Message("ListenNameObjectSelected", &GameLogicDraggableSyllable::ListenNameObjectSelected);
}

Routine<> GameLogicDraggableSyllable::LoadGameObjectsScripts() {
    _gObject = node->Child("SceneGroup/TextsDrag");
    _textsGO = _gObject->Children();
    _buttonsGO = node->Child("SceneGroup/OptionsDrag")->Children();
    _dropZone = node->Child("SceneGroup/DropSyllable");
    _dropLine = _dropZone->Get<RichText>();
    _tempGo = node->Child("SceneGroup/TextNameObject")->Get<RichText>();
    _syllableObjectCorrect = node->Child("SceneGroup/CorrectSyllable")->Get<RichText>();
    _colorCircle = node->Child("SceneGroup/ColorCircle")->Get<Sprite>();
    objectSelected = node->Child("SceneGroup/ObjectSelected")->Get<Sprite>();
    _dragDrop2DTK = node->Get<IDragDrop2dTK>();
    AcceptDrops(*this, _dragDrop2DTK, &GameLogicDraggableSyllable::OnDropDraggables,
                &GameLogicDraggableSyllable::OnStartDrag);
    // The syllables are on their tiles while the instruction is given.
    SetTextSyllable(Table().arraySyllable);
    co_await IBaseGameLogic::LoadGameObjectsScripts();
}

Routine<> GameLogicDraggableSyllable::StartActivity() {
    _state = INTRO;
    _progressLimit = kExercises;
    EnableInteractions(false);
    co_await IBaseGameLogic::StartActivity();

    co_await GiveInstruction();
    // The instruction stays on the screen for three more seconds after it is given.
    co_await Seconds(3);
    _menuBar->ShowInstructions(false);
    co_await StartGame();
}

// Input is taken only while an exercise waits for a drop, so neither the exit dialog nor a tap on the picture can
// open it during the instruction or the feedback.
void GameLogicDraggableSyllable::EnableInteractions(bool enable) {
    const bool open = enable && _state == GAME;
    _dragDrop2DTK->enable = open;
    EnabledDragSyllable(open);
    EnabledAudioButton(open);
    objectSelected->node->Get<Button>()->SetEnabled(open);
    // The base gets the plain `enable`; the state limits only the controls above.
    IBaseGameLogic::EnableInteractions(enable);
}

// Resets the count to 0, at which the helpers below do nothing, so an activity sets its own count
// after this call. A place missing from the scene is stored as null, but for counts of 2 or 3 the
// helpers use the first three entries unchecked, so those must exist.
void GameLogicDraggableSyllable::InitialAnimation() {
    _syllablesCount = 0;
    for (size_t i = 0; const char* place : {"First", "Second", "Third", "Fourth"}) {
        const Ref<Node> drop = node->FindChild(fmt::format("SceneGroup/{}DropSyllable", place));
        _drops.at(i++) = drop ? drop->TryGet<RichText>() : nullptr;
    }
}

Routine<> GameLogicDraggableSyllable::AnimationCorrectWord() {
    co_await NextFrame();
    if (_syllablesCount != 2) co_return;
    for (int i = 0; i < 2; ++i) _drops.at(i)->color = colors::kRed;
}

void GameLogicDraggableSyllable::EnabledDropSyllable(bool enabled) {
    if (_syllablesCount != 2 && _syllablesCount != 3) return;
    for (int i = 0; i < 3; ++i) _drops.at(i)->node->Get<BoxCollider>()->SetEnabled(i == 0 && enabled);
}

void GameLogicDraggableSyllable::ShowDropSyllable(bool show) {
    if (_syllablesCount != 2 && _syllablesCount != 3) return;
    // With a count of 2 the third text is hidden even when `show` is true.
    for (int i = 0; i < 3; ++i) _drops.at(i)->visible = i < _syllablesCount && show;
}

void GameLogicDraggableSyllable::RepositionTextSyllable(Ref<Node> option) {
    DragPiece::Of(option)->GlideHome(0.3f);
}

void GameLogicDraggableSyllable::EnabledDragSyllable(bool enabled) {
    for (const Ref<Node>& option : _textsGO) option->Get<BoxCollider>()->SetEnabled(enabled);
}

// Each option is named by the syllable that it shows.
void GameLogicDraggableSyllable::SetTextSyllable(const Strings& syllables) {
    // Goes by the tiles: a list shorter than them throws, and syllables beyond the last tile are
    // left out.
    for (std::size_t i = 0; i < _textsGO.size(); ++i) {
        _textsGO[i]->name = syllables.at(i);
        _textsGO[i]->Get<RichText>()->text = syllables.at(i);
    }
}

void GameLogicDraggableSyllable::ShowDragSyllable(bool show) {
    for (const Ref<Node>& option : _textsGO) option->Get<RichText>()->visible = show;
}

Routine<> GameLogicDraggableSyllable::StartGame() {
    // The word order must exist before the first exercise, which reads it at `_progress`.
    SetReady();
    co_await NextExercise();
}

void GameLogicDraggableSyllable::NextTurn() {
    StartRoutine(NextExercise());
}

Routine<> GameLogicDraggableSyllable::NextExercise() {
    AsignNameObject();
    // Outside GAME, EnableInteractions keeps the input shut, so nothing can be dragged until the
    // word has been said and the turn opens.
    _state = AUDIO_VO;
    co_await Say(_audioAsignedObject);
    OpenTurn();
}

// The words are asked in an order of their own at every play.
void GameLogicDraggableSyllable::SetReady() {
    _arrayNamesAsignedObject = Utils::ShuffleList(Table().arrayTextObjectName);
    for (std::size_t i = 0; i < _buttonsGO.size() && i < _textsGO.size(); ++i)
        _buttonsGO[i]->name = "Slot" + std::to_string(i);
}

// The syllables change places at every exercise; each option rests on its own slot.
void GameLogicDraggableSyllable::AsignNameObject() {
    // Two points, one for each of the two misses that WrongDrop handles.
    BeginTurn(2, 1);
    Utils::ShuffleArray(Table().arraySyllable);
    // Must come before CirclePosition, which looks the right option up by its new name.
    SetTextSyllable(Table().arraySyllable);

    const std::string& word = _arrayNamesAsignedObject.at(_progress);
    _audioAsignedObject = word;
    ChanceObject(word);
    // Cuts by bytes, so the first two letters have to be plain ones: "musica" gives "mu" and
    // "sica", whereas an accented letter takes two bytes in UTF-8 and would be split.
    _dragCorrectNameSyllable = word.substr(0, 2);
    _tempGo->text = word.substr(2);
    _tempGo->visible = true;
    _dropLine->text = "__";
    Utils::RenderGameObjectAndChilds(_dropZone, true);
    _syllableObjectCorrect->visible = false;
    CirclePosition();
}

void GameLogicDraggableSyllable::ChanceObject(const std::string& word) {
    objectSelected->SetSprite(Utils::NormalizeString(word));
    objectSelected->visible = true;
}

// Under the option that shows the missing syllable: only the options bear the syllables' names.
void GameLogicDraggableSyllable::CirclePosition() {
    const Ref<Node> circle = _colorCircle->node;
    // Only x follows the option; the circle keeps its own height, and stays transparent until
    // SecondError fades it in.
    circle->SetXY({_gObject->Child(_dragCorrectNameSyllable)->Position().x, circle->Position().y});
    FadeDrag(0);
}

void GameLogicDraggableSyllable::FadeDrag(float alpha) {
    _colorCircle->color.a = alpha;
}

// The rest of the word tells which accent is due: "sica" turns "mu" into "mú". This is for display
// only, since drops and clips go by the plain syllable.
std::string GameLogicDraggableSyllable::ShownSyllable() const {
    const std::string rest = _audioAsignedObject.substr(2);
    if (rest == "sica") return "mú";
    if (rest == "piz") return "lá";
    return _dragCorrectNameSyllable;
}

void GameLogicDraggableSyllable::OnStartDrag(Ref<Node> option) {
    // Taken from the gap's depth and not from the option's own, so repeated pick-ups don't add up.
    option->localPosition.z = _dropZone->localPosition.z - 1;
}

void GameLogicDraggableSyllable::OnDropDraggables(Ref<Node> option, const DropList& dropZones) {
    const Ref<DragPiece> piece = DragPiece::Of(option);
    // Measured before the glide home starts, as the glide changes the very position that is
    // tested.
    const bool tapped = piece->NearHome();
    RepositionTextSyllable(option);
    if (tapped) {
        Utils::StopLiveAudios();
        Play(option->name);
        return;
    }
    // A release away from the gap only sends the option home: the turn stays open and no miss is
    // counted.
    if (!FirstZone(dropZones)) return;

    CloseTurn();
    _state = option->name == _dragCorrectNameSyllable ? CORRECT : ERROR;
    if (_state == CORRECT) {
        StartRoutine(AnimationCorrectDrag());
    } else {
        StartRoutine(WrongDrop());
    }
}

void GameLogicDraggableSyllable::ListenNameObjectSelected() {
    // Silences what is being said first, so the word isn't spoken over it.
    StopInstructionCoroutinesKaraokes();
    Play(_audioAsignedObject);
}

Routine<> GameLogicDraggableSyllable::AnimationCorrectDrag() {
    co_await Right();
    // The gap and its line give way to the separate text of the filled syllable; AsignNameObject
    // swaps them back for the next word.
    Utils::RenderGameObjectAndChilds(_dropZone, false);
    _syllableObjectCorrect->text = ShownSyllable();
    _syllableObjectCorrect->color = colors::kInk;
    _syllableObjectCorrect->order = 1;
    _syllableObjectCorrect->visible = true;
    co_await Seconds(1);

    // It swells towards the picture, so it swells only so far as to stay clear of it.
    const Ref<Node> shown = _syllableObjectCorrect->node;
    // The tween isn't awaited, so the syllable grows while it is being said. The later tween
    // brings it back to 1, the size at which the next exercise needs it.
    Tween::ScaleTo(shown, 1.6f, {.time = 0.5f});
    _syllableObjectCorrect->color = colors::kRed;
    co_await Say(_dragCorrectNameSyllable, 0.6f);
    Tween::ScaleTo(shown, 1, {.time = 0.3f});
    co_await Say(_audioAsignedObject);
    co_await Praise();
    _syllableObjectCorrect->visible = false;
    _tempGo->visible = false;
    co_await NextOrFinish();
}

// The first miss costs a point, the second the other.
Routine<> GameLogicDraggableSyllable::WrongDrop() {
    // Miss gives true while another try is left. FirstError then reopens the same turn, with the
    // word and the order of the options unchanged.
    if (co_await Miss()) co_return co_await FirstError();
    co_await SecondError();
}

Routine<> GameLogicDraggableSyllable::FirstError() {
    co_await Say("error00");
    OpenTurn();
}

// The circle pulses under the right option while the syllable and the word are read.
Routine<> GameLogicDraggableSyllable::SecondError() {
    Tween::Value(node, 0, 1, [this](float alpha) { FadeDrag(alpha); },
                 {.time = 0.4f, .ease = Ease::Linear, .loop = Loop::Repeat, .name = std::string(kCirclePulse)});
    co_await Say(_dragCorrectNameSyllable);
    co_await Say(_audioAsignedObject);
    // The pulse repeats until it is stopped, and may stop at any alpha, so the circle is then
    // cleared by hand.
    Tween::Stop(node, kCirclePulse);
    FadeDrag(0);
    co_await NextOrFinish();
}

}  // namespace quimbor
