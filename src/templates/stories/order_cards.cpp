#include "templates/stories/order_cards.h"

#include "core/components/game_object_table.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "widgets/drag_piece.h"

namespace quimbor {
namespace {

// The number at this place of a slot's or a card's name ("Cuadro3", "Pieza_3").
constexpr size_t kNumberAt = 6;
// A card let go this near its home was only tapped.
constexpr float kTapRange = 40;
// The board waits out of sight until the cards may be dragged.
constexpr Vec3 kAway{0, 1000, 0};
constexpr int kSections = 2;
constexpr int kSectionPoints = 8;
constexpr int kMissPoints = 4;

int PuestoOf(Ref<Node> node) {
    return node->Get<GameObjectTable>()->puesto;
}

}  // namespace

Routine<> OrderCards::LoadGameObjectsScripts() {
    _sectionIndexes = Utils::ShuffleList(std::vector{1, 2, 3, 4});
    _sectionStrings = Utils::ShuffleList(Strings{"One", "Two"});
    _backgroundObject = node->Child("_BG");
    _dragDrop = node->Get<IDragDrop2dTK>();
    AcceptDrops(*this, _dragDrop, &OrderCards::OnDropDraggables);

    _activityObject = Instantiate(Table().board, node);
    _activityObject->name = "OrderCards";
    _activityObject->SetPosition(kAway);
    for (const Ref<Node>& child : _activityObject->Children()) {
        const Ref<GameObjectTable> record = child->Get<GameObjectTable>();
        if (child->name.find("Cuadro") != std::string::npos) {
            _dropZones.push_back(child);
        } else if (child->name.find("Pieza") != std::string::npos) {
            _draggables.push_back(child);
            child->tag = "Draggable";
            record->posiciones = child->Position() - kAway;
        } else {
            continue;
        }
        if (const char digit = child->name.at(kNumberAt); digit >= '0' && digit <= '9') record->puesto = digit - '0';
    }

    _quib = Instantiate(kMascotPrefab, node)->Get<QuimborHeadFront>();
    _quib->node->name = Table().mascotName;
    _quib->node->SetPosition({0, -240, -3});
    _quib->LoadBody(Table().mascotBody);
    co_await IBaseGameLogic::LoadGameObjectsScripts();
}

Routine<> OrderCards::StartActivity() {
    _progressLimit = kSections;
    _scoreScreen->perfectScore = Clips({"QuibYouDidIt", "quibOutro", "QuibPressFlashingArrow"});
    EnableInteractions(false);
    co_await IBaseGameLogic::StartActivity();
    _state = INTRO;
    // The bubble reads the instruction, and Quimbor says it with it.
    co_await OpenInstruction();
    _quib->PlayHappyTalk();
    co_await Silence();
    _quib->PlayHappyShut();
    co_await Seconds(1);
    _menuBar->ShowInstructions(false);
    co_await Tween::MoveTo(_quib->node, Vec3{0, -1000, -3}, {.time = 1, .ease = Ease::InOutQuad});
    co_await Seconds(0.1f);

    _backgroundObject->Get<Renderer>()->visible = false;
    _activityObject->SetPosition(Vec3(0));
    NextTurn();
}

void OrderCards::EnableInteractions(bool enable) {
    _dragDrop->enable = enable;
    IBaseGameLogic::EnableInteractions(enable);
}

// Deals the half's pictures over the cards, and empties the slots.
void OrderCards::NextTurn() {
    BeginTurn(kSectionPoints, kMissPoints);
    _subProgress = 0;
    _sectionIndexes = Utils::ShuffleList(_sectionIndexes);
    for (size_t i = 0; i < _draggables.size(); ++i) {
        const Ref<Node>& card = _draggables.at(i);
        const Ref<GameObjectTable> record = card->Get<GameObjectTable>();
        record->puesto = _sectionIndexes.at(i);
        record->audioPieza = fmt::format("section{}{}", _sectionStrings.at(_progress), record->puesto);
        card->Get<Sprite>()->SetImage(Table().spritesPath + record->audioPieza);
        card->SetPosition(record->posiciones);
        card->localScale = Vec3(1);
        card->tag = "Draggable";
        DragPiece::Of(card)->home = record->posiciones;
    }
    for (const Ref<Node>& slot : _dropZones) {
        slot->tag = "DropZone";
        slot->Get<GameObjectTable>()->ocupado = false;
    }
    OpenTurn();
}

void OrderCards::OnDropDraggables(Ref<Node> drag, const DropList& hits) {
    const Ref<Node> slot = FirstZone(hits);
    if (!slot) {
        StartRoutine(RestoreDragPosition(drag));
        return;
    }
    CloseTurn();
    StartRoutine(PuestoOf(drag) == PuestoOf(slot) ? Correct(drag) : Wrong(drag));
}

Routine<> OrderCards::Correct(Ref<Node> card) {
    _state = CORRECT;
    Place(card);
    if (++_subProgress < std::ssize(_draggables)) {
        co_await Say("sfxGood");
        co_return OpenTurn();
    }
    co_await Right();
    co_await Say(Table().congrats.at(RandomInteger(std::ssize(Table().congrats))), 1);
    co_await EndSection();
}

// The card flies home while the gentle sound and the hint are heard, which take longer than its flight; only then is
// a card placed, which may be that one.
Routine<> OrderCards::Wrong(Ref<Node> card) {
    ++_subProgress;
    DragPiece::Of(card)->GlideHome(0.5f, Ease::InOutQuad);
    if (co_await Miss()) co_return co_await ErrorHint();
    co_await Seconds(0.5f);
    co_await GiveSolution();
}

// The hint is said, and the card of the first slot still free goes to it.
Routine<> OrderCards::ErrorHint() {
    co_await Say(Table().hintClip);
    Place(CardOf(FirstFreeSlot()));
    OpenTurn();
}

// Every card still loose goes to its slot, and the half ends.
Routine<> OrderCards::GiveSolution() {
    while (const Ref<Node> slot = FirstFreeSlot()) Place(CardOf(slot));
    co_await Say("solution", 1);
    co_await EndSection();
}

// Let go away from every slot: home again, and if it never really left, its picture may be told.
Routine<> OrderCards::RestoreDragPosition(Ref<Node> card) {
    const Ref<GameObjectTable> record = card->Get<GameObjectTable>();
    const bool tapped = glm::distance(Vec2(card->Position()), Vec2(record->posiciones)) <= kTapRange;
    DragPiece::Of(card)->GlideHome(0.5f, Ease::InOutQuad);
    if (tapped && Table().tellsPictures) co_await OnTapSound(card);
}

Routine<> OrderCards::OnTapSound(Ref<Node> card) {
    co_await Say(card->Get<GameObjectTable>()->audioPieza);
}

Routine<> OrderCards::EndSection() {
    for (const Ref<Node>& card : _draggables) card->localScale = Vec3(0);
    co_await NextOrFinish();
}

// On its slot, a little up and to the left; from now on neither takes anything more in this half.
void OrderCards::Place(Ref<Node> card) {
    const Ref<Node> slot = _dropZones.at(PuestoOf(card) - 1);
    const Vec3 at = slot->Position();
    DragPiece::Of(card)->Place({at.x - 5, at.y + 5, 0});
    slot->tag = "Untagged";
    slot->Get<GameObjectTable>()->ocupado = true;
}

Ref<Node> OrderCards::FirstFreeSlot() const {
    const auto free =
        std::ranges::find_if(_dropZones, [](Ref<Node> slot) { return !slot->Get<GameObjectTable>()->ocupado; });
    return free == _dropZones.end() ? nullptr : *free;
}

Ref<Node> OrderCards::CardOf(Ref<Node> slot) const {
    return *std::ranges::find_if(_draggables, [&](Ref<Node> card) { return PuestoOf(card) == PuestoOf(slot); });
}

}  // namespace quimbor
