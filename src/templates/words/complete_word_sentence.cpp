/*
 * Lays out the board, draws the exercises and supplies the default steps of a turn, which
 * templates override. Loading creates the board hidden, shows its setting, seats the mascot, wires
 * the drag events and picks the entries; StartActivity then launches Intro, which leads to Next.
 * `_state` gates the input, since EnableInteractions opens dragging and the picture only in GAME.
 * Reads go through one audio source and `_currentKaraoke`, so starting another replaces the clip
 * and the text of the last.
 */
#include "templates/words/complete_word_sentence.h"

#include "engine/input/button.h"
#include "widgets/drag_piece.h"

namespace quimbor {

void CompleteWordSentence::Declare(Schema& schema) {
    IBaseGameLogic::Declare(schema);
    schema.Message("OnSpriteClick", &CompleteWordSentence::OnSpriteClick);
    schema.Message("OnDropZoneClick", &CompleteWordSentence::OnDropZoneClick);
}

Routine<> CompleteWordSentence::LoadGameObjectsScripts() {
    const RPCompleteWordSentence& table = Table();
    _activityGameObject = Instantiate(table.activityPrefab, node);
    _karaokeAudSrc = _activityGameObject->GetOrAdd<AudioSource>();
    _sprite = _activityGameObject->Child("Sprite")->Get<Sprite>();
    const Ref<Button> picture = _sprite->node->Get<Button>();
    picture->target = node;
    picture->message = "OnSpriteClick";
    picture->SetEnabled(false);
    // Everything is hidden first and the loop then shows the setting again, so the two steps can't
    // change places.
    Utils::RenderGameObjectAndChilds(_activityGameObject, false);
    // The room and the tray are there from the start.
    for (const char* setting : {"Backdrop", "Tray"}) {
        Utils::RenderGameObjectAndChilds(_activityGameObject->Child(setting), true);
    }

    const Ref<Node> quimbor = Instantiate(table.quibPrefab, node);
    quimbor->name = "Quimbor";
    // The board says where he sits.
    const Ref<Node> seat = _activityGameObject->Child("QuimborSeat");
    quimbor->SetPosition(seat->Position());
    quimbor->localScale = seat->localScale;
    _quib = quimbor->Get<QuimborHeadFront>();
    co_await Until([this] { return _quib->Ready(); });
    _quib->LoadBody(table.quibSpriteBody);

    _dragDropScript = node->Get<IDragDrop2dTK>();
    AcceptDrops(*this, _dragDropScript, &CompleteWordSentence::OnDrop, &CompleteWordSentence::OnDragStart);
    _dragDropScript->enable = false;

    // Drawn before the base loads, so an override that awaits this routine can already count on
    // `_selectedIndexes`.
    DrawExercises();
    co_await IBaseGameLogic::LoadGameObjectsScripts();
}

// Distinct entries, as many as the activity plays, in an order of their own.
void CompleteWordSentence::DrawExercises() {
    const int entries = std::ssize(Table().stringArrayList);
    // Repeats are rejected below, so with fewer entries than turns the loop could never fill the
    // list and would not end.
    if (entries < Table().progressLimit) throw std::runtime_error("its table has too few entries");
    _selectedIndexes.clear();
    // With a limit of 3, draws of 4, 4, 1 and 0 keep 4, 1 and 0.
    while (std::ssize(_selectedIndexes) < Table().progressLimit) {
        const int index = Random::Range(0, entries);
        if (!Utils::ArrayContains(_selectedIndexes, index)) _selectedIndexes.push_back(index);
    }
    _selectedIndexes = Utils::ShuffleList(_selectedIndexes);
}

Routine<> CompleteWordSentence::StartActivity() {
    _state = INITIATING;
    _menuBar->EnableQuibButton(false);
    _progressLimit = Table().progressLimit;
    co_await IBaseGameLogic::StartActivity();
    // Started on its own and not awaited, so StartActivity ends without waiting for the intro.
    StartRoutine(Intro());
}

void CompleteWordSentence::EnableInteractions(bool enable) {
    const bool open = enable && _state == GAME;
    _dragDropScript->enable = open;
    _sprite->node->Get<Button>()->SetEnabled(open);
    // The base gets `enable` as it came, without the check of the state.
    IBaseGameLogic::EnableInteractions(enable);
}

Routine<> CompleteWordSentence::Intro() {
    _state = INTRO;
    co_await Next();
}

Routine<> CompleteWordSentence::Next() {
    co_await NextFrame();
    _stringIndex = 0;
    BeginTurn(Table().posiblePoints, 1);
    co_await NextFrame();
}

void CompleteWordSentence::OnDrop(Ref<Node>, const DropList&) {
    EnableInteractions(false);
}

Routine<> CompleteWordSentence::CorrectSequence() {
    _state = CORRECT;
    // Only a right drop moves on to the next piece; IncorrectSequence leaves the index, so the
    // same piece is still due.
    ++_stringIndex;
    co_await Seconds(PlaySFXGood());
}

Routine<> CompleteWordSentence::IncorrectSequence() {
    _state = ERROR;
    co_await Seconds(PlaySFXBad());
}

Routine<> CompleteWordSentence::AnswerSequence() {
    co_await NextFrame();
}

Routine<> CompleteWordSentence::PlayCurrentKaraoke() {
    co_await _currentKaraoke->Follow(_karaokeAudSrc, _karaokeAudSrc->clip);
}

// Text and clip are set before the routine starts, because PlayCurrentKaraoke takes both from the
// members.
void CompleteWordSentence::ReadAside(Ref<ISimpleKaraokeTMP> karaoke, AudioClipRef clip) {
    _currentKaraoke = karaoke;
    _karaokeAudSrc->clip = std::move(clip);
    _cRoutine = StartRoutine(PlayCurrentKaraoke());
}

void CompleteWordSentence::OnDropZoneClick(Ref<Node> dropZone) {
    const Ref<ISimpleKaraokeTMP> karaoke = KaraokeOf(dropZone);
    ReadAside(karaoke, Clip(karaoke->Text()));
}

void CompleteWordSentence::OnSpriteClick() {
    Utils::StopLiveAudios();
}

void CompleteWordSentence::PositionDrags() {
    for (const Ref<Node>& drag : _drags) {
        const Ref<DragPiece> piece = DragPiece::Of(drag);
        // Inactive pieces stay as they are, and so do those within 0.1 of home.
        if (drag->ActiveSelf() && glm::distance(drag->Position(), piece->home) > 0.1f) piece->GlideHome();
    }
}

void CompleteWordSentence::DraggableToInitialPosition(Ref<Node> drag) {
    DragPiece::Of(drag)->SnapHome();
}

bool CompleteWordSentence::Tapped(Ref<Node> drag) const {
    // Measured in the plane, so a change of depth while dragging doesn't count as movement.
    return Utils::InRange(Vec2(drag->Position()), Vec2(DragPiece::Of(drag)->home), kMinDist);
}

// Starting `nearest` at kMinDist makes the limit and the search one test. Gaps at 60, 30 and 45
// give the one at 30; a gap at exactly 50 is refused, and of two equally near the first hit wins.
// A drop without hits gives null.
Ref<Node> CompleteWordSentence::ChosenGap(Ref<Node> drag, const DropList& hits) {
    Ref<Node> chosen;
    float nearest = kMinDist;
    for (const Ref<Node>& gap : hits.value_or(std::vector<Ref<Node>>{})) {
        const float distance = glm::distance(Vec2(drag->Position()), Vec2(gap->Position()));
        if (distance < nearest) std::tie(chosen, nearest) = std::pair(gap, distance);
    }
    return chosen;
}

}  // namespace quimbor
