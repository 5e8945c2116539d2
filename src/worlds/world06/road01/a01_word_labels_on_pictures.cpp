/*
 * Runs a labelling game: a picture is shown, its question is heard, and one of the word labels has
 * to be dragged onto it. NextQuiz sets up a turn, OnDropDraggable sorts a drop into a tap, an
 * answer or a stray, and Correct or Wrong leads on to the next turn. The routines overlap, so
 * _state decides who may reopen the controls: the glide home, the karaoke and the repeated
 * question check it after waiting. Label k shows the word at place k of the current quiz's row,
 * and the drop test and the solution read that same row.
 */
#include "worlds/world06/road01/a01_word_labels_on_pictures.h"

#include "core/utils/collections.h"
#include "core/utils/numbers.h"
#include "core/utils/objects.h"
#include "engine/collision/collider.h"
#include "engine/input/button.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "engine/tween/tween.h"
#include "karaoke/simple_karaoke.h"
#include "widgets/drag_piece.h"

namespace quimbor {
namespace {

// Indexed by label, so a fourth label in the scene would make the lookup throw.
constexpr std::array<float, 3> kLabelsX = {-300, 0, 300};
constexpr float kLabelsY = -250;
// Where a right label is pinned, on the lower edge of the picture.
constexpr Vec3 kPinnedPlace{0, -120, 0};
constexpr Vec3 kQuibPlace{0, -248, 0};
constexpr Vec3 kOffScreen{1000, 1000, 0};
// A label let go this near its stored place counts as a tap and is read aloud.
constexpr float kTapRange = 30;

// The two forms of a label: its sprite, its collider and its text's box.
struct LabelForm {
    std::string_view sprite, highlight;
    Vec2 collider, text;
};
constexpr LabelForm kNormal{"label1", "highlight1", {180, 80}, {180, 71}};
constexpr LabelForm kLarge{"label2", "highlight2", {285, 80}, {300, 71}};

}  // namespace

RPW06R01A01::RPW06R01A01() {
    audioQuibIntro = audioQuibGameObjective = audiosPath + "instruccion";
    textQuibGameObjective = "Arrastra la palabra al dibujo.";
    // Clip numbers start at 1 and quiz indexes at 0, so quiz 6 plays "quiz7".
    for (int n = 1; n <= kQuizzes; ++n) quizAudios.push_back(audiosPath + "quiz" + std::to_string(n));
    // Rows hold indexes into optionWords and optionKeywords, which have to stay parallel. Quiz 2,
    // {2, 6, 1}, offers cántaro, alfarero and torno.
    optionIndexes = {{0, 1, 2}, {3, 4, 5}, {2, 6, 1}, {4, 0, 6}, {2, 5, 7}, {3, 8, 9}, {10, 11, 12}, {1, 0, 5}};
    optionWords = {"greda",     "torno", "cántaro",     "Pomaire", "cantera",  "alfarería",
                   "alfarero",  "horno", "Chimbarongo", "Chiloé",  "bomberos", "artesanos y artesanas",
                   "jardineros"};
    // These double as clip names and, for the right answers, as sprite names, so they lack accents
    // and capitals and may be shorter than the word shown.
    optionKeywords = {"greda", "torno",       "cantaro", "pomaire",  "cantera",   "alfareria", "alfarero",
                      "horno", "chimbarongo", "chiloe",  "bomberos", "artesanos", "jardineros"};
    // These are word indexes, not places in the row, so shuffling a row leaves them valid. The
    // right index has to occur in its quiz's row: quiz 3 has {4, 0, 6} and the answer 6,
    // "alfarero".
    correctIndexes = {0, 4, 1, 6, 2, 3, 11, 5};
}

void W06R01A01::Declare(Schema& schema) {
    IBaseGameLogic::Declare(schema);
    // The name has to match the message given to the frame's button in LoadGameObjectsScripts.
    schema.Message("OnFramePressed", &W06R01A01::OnFramePressed);
}

Routine<> W06R01A01::LoadMedia() {
    const auto& table = Table();
    // A clip is registered under the part of its path after the last slash, and looked up below by
    // the same rule once the base has finished loading.
    for (const std::string& path : table.quizAudios) LoadClip(path.substr(path.rfind('/') + 1), path);
    for (const std::string& keyword : table.optionKeywords) LoadClip(keyword, table.audiosPath + keyword);
    co_await IBaseGameLogic::LoadMedia();

    for (int i = 0; i < RPW06R01A01::kQuizzes; ++i) {
        const std::string& path = table.quizAudios.at(i);
        _audioQuizzes.push_back(Clip(path.substr(path.rfind('/') + 1)));
    }
    // NextQuiz shuffles the rows of this copy, so the table keeps its order.
    _optionIndexes = table.optionIndexes;
    _correctIndexes = table.correctIndexes;
    _textOptions = table.optionWords;
    _textKeywords = table.optionKeywords;
}

Routine<> W06R01A01::LoadGameObjectsScripts() {
    std::vector<int> order;
    for (int i = 0; i < RPW06R01A01::kQuizzes; ++i) order.push_back(i);
    _quizIndexes = Utils::ShuffleList(order);

    _frameObject = node->Child("Frame");
    _spriteObject = _frameObject->Child("Obj");
    _backgroundObject = node->Child("BGSprite");
    _dragDrop = node->Get<IDragDrop2dTK>();
    AcceptDrops(*this, _dragDrop, &W06R01A01::OnDropDraggable, &W06R01A01::OnDragStart);
    _dragDrop->enable = false;
    _dragHighlight = node->Child("Highlight");
    Utils::RenderGameObjectAndChilds(_frameObject, false);
    const Ref<Button> frameButton = _frameObject->Get<Button>();
    frameButton->target = node;
    frameButton->message = "OnFramePressed";
    frameButton->origin = _frameObject;
    for (const Ref<Node>& label : node->Child("Drags")->Children()) {
        _drags.push_back(label);
        // The stored places serve the tap test, the glide home and the highlight.
        _dragsInitPositions.push_back(label->Position());
        Utils::RenderGameObjectAndChilds(label, false);
    }

    _quibScript = co_await BringMascot("Quibesano", kQuibPlace, "Casual");
    _quib = _quibScript->node;

    co_await IBaseGameLogic::LoadGameObjectsScripts();
}

// Quimbor reads the instruction and slides away; the village behind him gives way to the first picture.
Routine<> W06R01A01::StartActivity() {
    _state = INTRO;
    Camera::Main()->background = Color(0.627451f, 0.8156863f, 0.7607843f);
    _progress = 0;
    _progressLimit = RPW06R01A01::kQuizzes;
    co_await IBaseGameLogic::StartActivity();

    EnableQuib(false);
    EnableFrame(false);
    co_await InstructAndLeave(_quibScript, 2);
    // Started rather than awaited, so that the background goes at once and not after the question
    // has been heard.
    StartRoutine(NextQuiz());
    _backgroundObject->Get<Renderer>()->visible = false;
    _backgroundObject->SetPosition(kOffScreen);
}

// Only while a quiz waits for her: the labels, the frame and the paw.
void W06R01A01::EnableInteractions(bool enable) {
    // Passing true in another state closes the controls, so _state has to be GAME before they can
    // be opened.
    const bool open = enable && _state == GAME;
    _dragDrop->enable = open;
    EnableFrame(open);
    EnableQuib(open);
}

void W06R01A01::NextTurn() {
    StartRoutine(NextQuiz());
}

Routine<> W06R01A01::NextQuiz() {
    if (_progress >= _progressLimit) co_return Finish();
    BeginTurn(2, 1);
    // LoopHighlight is not awaited and may still be blinking from the last solution; moving the
    // highlight away keeps a late blink out of sight.
    Utils::RenderGameObjectAndChilds(_dragHighlight, false);
    _dragHighlight->SetPosition(kOffScreen);
    EnableInteractions(false);

    const int q = CurrentQuiz();
    // The fixed quiz keeps the table's order because its middle label, k == 1, takes the large
    // form and has to meet its word there.
    if (q != RPW06R01A01::kFixedQuiz) Utils::ShuffleArray(_optionIndexes.at(q));
    _spriteObject->Get<Sprite>()->SetSprite(RightKeyword());
    // The form is set anew for the whole row, or a label enlarged in the fixed quiz would stay
    // large afterwards.
    for (int k = 0; k < std::ssize(_drags); ++k) SetForm(_drags[k], q == RPW06R01A01::kFixedQuiz && k == 1);
    _dragHighlight->Get<Sprite>()->SetSprite(q == RPW06R01A01::kFixedQuiz ? kLarge.highlight : kNormal.highlight);

    Utils::RenderGameObjectAndChilds(_frameObject, true);
    RepositionDrags();
    for (int k = 0; k < std::ssize(_drags); ++k) {
        _drags[k]->Child("Text")->Get<ISimpleKaraokeTMP>()->SetText(_textOptions.at(_optionIndexes.at(q).at(k)));
        Utils::RenderGameObjectAndChilds(_drags[k], true);
    }
    co_await Seconds(PlayAudioClip(_audioQuizzes.at(q)) + 0.5f);
    OpenTurn();
}

// Also brings back a label pinned to the picture in the last turn. The x and y come from the
// constants while later checks use the stored places, so the two have to agree.
void W06R01A01::RepositionDrags() {
    for (int k = 0; k < std::ssize(_drags); ++k) {
        DragPiece::Of(_drags[k])->SnapHome();
        _drags[k]->SetPosition({kLabelsX.at(k), kLabelsY, _dragsInitPositions.at(k).z});
        _drags[k]->tag = "Draggable";
    }
}

void W06R01A01::SetForm(Ref<Node> label, bool large) {
    const LabelForm& form = large ? kLarge : kNormal;
    label->Get<Sprite>()->SetSprite(form.sprite);
    label->Get<BoxCollider>()->size = Vec3(form.collider, 0);
    label->Child("Text")->Get<RichText>()->box = form.text;
}

// Also ends a repeated question: OnFramePressed finds the state no longer HINT and returns without
// reopening the frame, which is why that is done here.
void W06R01A01::OnDragStart(Ref<Node>) {
    Utils::StopLiveAudios();
    EnableFrame(true);
    _state = GAME;
}

void W06R01A01::OnDropDraggable(Ref<Node> label, const DropList& dropZones) {
    if (!_dragDrop->enable) return;
    _dragDrop->enable = false;
    const int k = LabelIndex(label);
    // Tested before the drop zones, so a label that has hardly moved is read and not judged.
    if (Utils::InRange(label->Position(), _dragsInitPositions.at(k), kTapRange)) {
        ReadLabel(label, _textKeywords.at(_optionIndexes.at(CurrentQuiz()).at(k)));
        StartRoutine(ReturnToInitPosition(label));
    } else if (dropZones && !dropZones->empty()) {
        // Compares words, not places: if quiz 1 is shuffled to {5, 3, 4}, label 2 holds word 4 and
        // is right.
        const bool right = _optionIndexes.at(CurrentQuiz()).at(k) == _correctIndexes.at(CurrentQuiz());
        StartRoutine(right ? Correct(label) : Wrong(label));
    } else {
        StartRoutine(ReturnToInitPosition(label));
    }
}

Routine<> W06R01A01::Correct(Ref<Node> label) {
    _state = CORRECT;
    EnableInteractions(false);
    DragPiece::Of(label)->Place(kPinnedPlace);
    co_await Right(0.5f);

    const AudioClipRef word = Clip(RightKeyword());
    ReadLabel(label, RightKeyword());
    // ReadLabel runs on its own, so its length is waited out here. The half second covers the
    // karaoke's 0.1 second start; a question begun sooner would keep its loop going, since that
    // watches for live sound.
    co_await Seconds(word->Length() + 0.5f);
    co_await Seconds(PlayAudioClip(_audioQuizzes.at(CurrentQuiz())));
    co_await Seconds(1);
    co_await NextOrFinish();
}

Routine<> W06R01A01::Wrong(Ref<Node> label) {
    _state = ERROR;
    EnableInteractions(false);
    // The glide outlasts this call, but leaves dragging off if the state is still ERROR when it
    // ends.
    StartRoutine(ReturnToInitPosition(label));
    if (co_await Miss()) {
        co_await Seconds(PlayAudioClip(Clip("QuibTryAgain")));
        co_return OpenTurn();
    }

    // The second miss: the right label blinks and is read, and the question is heard once more.
    const int q = CurrentQuiz();
    // Finds where the shuffle put the right word. That place is also the number of the label to
    // highlight.
    const auto right = std::ranges::find(_optionIndexes.at(q), _correctIndexes.at(q));
    const auto k = right - _optionIndexes.at(q).begin();
    const Ref<Node> answer = _drags.at(k);
    _dragHighlight->SetPosition(_dragsInitPositions.at(k) + Vec3(0, 0, 1));
    StartRoutine(LoopHighlight());
    ReadLabel(answer, RightKeyword());
    co_await Seconds(Clip(RightKeyword())->Length() + 0.5f);
    co_await Seconds(PlayAudioClip(_audioQuizzes.at(q)));
    co_await Seconds(2);
    co_await NextOrFinish();
}

Routine<> W06R01A01::LoopHighlight() {
    // Ten blinks of 0.4 seconds take 4 seconds.
    for (int blink = 0; blink < 10; ++blink) {
        Utils::RenderGameObjectAndChilds(_dragHighlight, true);
        co_await Seconds(0.2f);
        Utils::RenderGameObjectAndChilds(_dragHighlight, false);
        co_await Seconds(0.2f);
    }
}

// Keeps the karaoke and its routine so that a press on the frame can stop the reading and clear
// its colours.
void W06R01A01::ReadLabel(Ref<Node> label, const std::string& key) {
    _currentKaraoke = label->Child("Text")->Get<ISimpleKaraokeTMP>();
    _currentKaraokeSequence = StartRoutine(PlayCurrentKaraoke(Clip(key)));
}

Routine<> W06R01A01::PlayCurrentKaraoke(AudioClipRef clip) {
    Utils::StopLiveAudios();
    EnableQuib(false);
    _currentKaraoke->UndoColoring();
    co_await Seconds(0.1f);

    _currentKaraoke->SetProgress(0);
    _audSour->Play(clip);
    while (Utils::LiveAudios()) {
        // Progress is the share of the clip played: 0.6 seconds into a 1.5 second clip gives 0.4.
        _currentKaraoke->SetProgress(_audSour->Position() / clip->Length());
        co_await NextFrame();
    }
    // The last frame may fall short of the end, so the text is completed here.
    _currentKaraoke->SetProgress(1);
    // From here a press on the frame finds no routine to stop, so the closing pause runs on and
    // clears the colours.
    _currentKaraokeSequence = {};
    co_await Seconds(0.5f);
    // The paw answers again only where a quiz is waiting: not while a right answer or a solution goes on.
    EnableQuib(_state == GAME);
    _currentKaraoke->UndoColoring();
}

Routine<> W06R01A01::ReturnToInitPosition(Ref<Node> label) {
    const Ref<DragPiece> piece = DragPiece::Of(label);
    piece->home = _dragsInitPositions.at(LabelIndex(label));
    piece->GlideHome(1, Ease::InOutQuad);
    co_await Seconds(1.1f);
    // The state is read after the wait, as it may have changed meanwhile. HINT counts too, because
    // dragging stays on during a repeated question.
    if (_state == GAME || _state == HINT) _dragDrop->enable = true;
}

// Dragging stays on while the question is heard again: picking a label up cuts it short.
Routine<> W06R01A01::OnFramePressed(Ref<Node> frame) {
    Utils::StopLiveAudios();
    CancelInstruction();
    EnableQuib(false);
    _state = HINT;
    // The reading has to stop before the question plays, or its loop would follow the question's
    // sound. The exchange empties the handle as well.
    std::exchange(_currentKaraokeSequence, {}).Stop();
    // Empty until a first label has been read.
    if (_currentKaraoke) {
        _currentKaraoke->SetProgress(0);
        _currentKaraoke->UndoColoring();
    }
    frame->Get<Button>()->SetEnabled(false);
    PlayAudioClip(_audioQuizzes.at(CurrentQuiz()));
    co_await While(Utils::LiveAudios);
    // A label picked up meanwhile has set the state to GAME, and that turn is no longer this
    // routine's to reopen.
    if (_state != HINT) co_return;
    _state = GAME;
    EnableFrame(true);
    EnableQuib(true);
}

void W06R01A01::EnableQuib(bool enable) {
    if (!_menuBar) return;
    _menuBar->EnableQuibButton(enable);
}

void W06R01A01::EnableFrame(bool enable) {
    _frameObject->Get<Button>()->SetEnabled(enable);
}

// A node that is not among the labels yields the label count, which makes the callers' lookups
// throw.
int W06R01A01::LabelIndex(Ref<Node> label) const {
    return static_cast<int>(std::ranges::find(_drags, label) - _drags.begin());
}

const std::string& W06R01A01::RightKeyword() const {
    return _textKeywords.at(_correctIndexes.at(CurrentQuiz()));
}

QUIMBOR_COMPONENT(W06R01A01);
QUIMBOR_SLOT(W06R01A01, RPW06R01A01);

}  // namespace quimbor
