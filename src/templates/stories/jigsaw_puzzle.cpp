/*
 * Plays a drawn series of jigsaws one after another, on one board for four pieces and one for six
 * that are dealt afresh for each puzzle. A drop either leaves the piece on the table or locks
 * dragging while the piece glides to its socket or back to where it was picked up. When the glide
 * ends, DropMoveComplete unlocks dragging or moves on to the next puzzle. _progress selects the
 * current puzzle, and the board, piece count and sockets all follow from it. The score is set
 * whole at the start and changes here only if the clock runs out.
 */
#include "templates/stories/jigsaw_puzzle.h"

#include "engine/collision/collider.h"
#include "engine/render/camera.h"
#include "support/unicode.h"
#include "templates/levels/level_chooser.h"
#include "templates/levels/stage_clock.h"
#include "widgets/drag_piece.h"

namespace quimbor {
namespace {

constexpr int kSecondsPerPuzzle = 30;
constexpr int kOutOfTimeScore = 9;
constexpr float kMinDropDistance = 30;
// The gap leaves room for labels, which are drawn one above their piece: a placed piece's label is
// at 1, still under a loose piece at 2.
constexpr int kPlacedSort = 0, kIdleSort = 2;
// A loose piece lies nearer than a placed one, so that it can be picked up from on top of it.
constexpr float kLooseDepth = -10, kPlacedDepth = -5;

// The places of the board's "Deal", in any order.
std::vector<Vec3> DealPlaces(Ref<Node> board) {
    std::vector<Vec3> places;
    for (const Ref<Node>& place : board->Child("Deal")->Children())
        places.emplace_back(Vec2(place->localPosition), kLooseDepth);
    Utils::ShuffleArray(places);
    return places;
}

// Its label stays just above it.
void SetPieceSort(Ref<Node> piece, int sort) {
    piece->Get<Sprite>()->order = sort;
    for (const Ref<Sprite>& label : piece->GetInEachChild<Sprite>()) label->order = sort + 1;
}

// The names come by value, so the table keeps its order and entries. Names already chosen are
// dropped first, so a picture in both lists is not drawn twice; if too few remain, at() throws.
void DrawFrom(Strings names, int count, Strings& chosen) {
    std::erase_if(names, [&](const std::string& name) { return Utils::ArrayContains(chosen, name); });
    Random::Shuffle(names);
    for (int i = 0; i < count; ++i) chosen.push_back(names.at(i));
}

}  // namespace

Strings DrawPuzzles(const RPJigsawPuzzle& table) {
    const int total = table.puzzlesToSolve;
    // Each list may give at most all but one of its pictures. For 5 puzzles from 6 small and 4
    // large ones, at least 5 - 3 = 2 and at most 5 are small. An empty list counts as -1, which
    // leaves no valid range and leads to the throw.
    const int fewestSmall = std::max<int>(0, total - (std::ssize(table.puzzle6Pieces) - 1));
    const int mostSmall = std::min<int>(total, std::ssize(table.puzzle4Pieces) - 1);
    if (fewestSmall > mostSmall) throw std::invalid_argument(fmt::format("its table cannot give {} puzzles", total));

    const int small = Random::Range(fewestSmall, mostSmall + 1);
    Strings chosen;
    DrawFrom(table.puzzle4Pieces, small, chosen);
    DrawFrom(table.puzzle6Pieces, total - small, chosen);
    // The small ones were drawn first, so without this they would all be played before the large
    // ones.
    Utils::ShuffleArray(chosen);
    return chosen;
}

Routine<> ActivityJigsawPuzzle::LoadMedia() {
    LoadClip("SelectDifficulty", Table().audioSelectDifficulty);
    LoadClip("TimeUp", kPictureTimeUpClip);
    co_await IBaseGameLogic::LoadMedia();
}

Routine<> ActivityJigsawPuzzle::LoadGameObjectsScripts() {
    const auto& table = Table();
    _selectedPuzzles = DrawPuzzles(table);
    _clock = node->Child("Timer")->Get<StageClock>();
    _puzzle4 = node->Child("Puzzle4Pieces");
    _puzzle6 = node->Child("Puzzle6Pieces");

    _quib = Instantiate(table.quibPrefab);
    _quib->name = "Quimbor";
    _quib->SetParent(node->Child("MascotPlace"), false);
    _quib->localPosition = Vec3(0);
    _quib->Get<QuimborHeadFront>()->LoadBody(table.quibSpriteBody);

    _dragDrop = node->Get<IDragDrop2dTK>();
    AcceptDrops(*this, _dragDrop, &ActivityJigsawPuzzle::OnDrop, &ActivityJigsawPuzzle::OnDragStart);
    co_await IBaseGameLogic::LoadGameObjectsScripts();
}

Routine<> ActivityJigsawPuzzle::StartActivity() {
    _state = INTRO;
    // The game starts from the full score, as no drop takes anything off.
    ScoreWhole(Globals::maxScore);
    _menuBar->EnableQuibButton(false, false);
    co_await IBaseGameLogic::StartActivity();

    _state = WAIT_FOR_USER;
    const Ref<LevelChooser> chooser = node->Child("Difficulty")->Get<LevelChooser>();
    co_await chooser->Ask(Clip("SelectDifficulty"));
    _difficulty = chooser->Chosen();
    co_await IntroSequence();
}

Routine<> ActivityJigsawPuzzle::IntroSequence() {
    _state = INTRO;
    // The clock does not run during the introduction, because Update waits for GAME, and
    // StartPuzzle winds it afresh.
    if (_difficulty == Globals::DIFFICULTY::HIGH) _clock->Wind(kSecondsPerPuzzle);
    _menuBar->EnableQuibButton(false, true);
    co_await Say(_quib->Get<QuimborHeadFront>(), "QuibIntro", 1);
    co_await Tween::MoveTo(_quib, {_quib->Position().x, Camera::Main()->View().min.y - 500});
    _quib->SetActive(false);
    co_await Seconds(1);
    co_await GiveInstruction();
    co_await Seconds(1);
    NextPuzzles();
}

void ActivityJigsawPuzzle::NextPuzzles() {
    // The bound is checked before StartPuzzle, because Puzzle() throws once _progress has passed
    // the last entry.
    _progress < std::ssize(_selectedPuzzles) ? StartPuzzle() : Finish();
}

void ActivityJigsawPuzzle::StartPuzzle() {
    _piecesPlaced = 0;
    for (const Ref<Node>& board : {_puzzle4, _puzzle6}) board->SetActive(board == Board());
    Board()->Child("Guide")->Get<Sprite>()->SetSprite(Puzzle());
    const std::vector<Vec3> places = DealPlaces(Board());
    for (int index = 0; index < PieceCount(); ++index) {
        // The board's "Deal" needs at least as many places as there are pieces, or at() throws.
        Board()->Child(index)->localPosition = places.at(index);
        IsPuzzle4Pieces(Puzzle()) ? SetPuzzle4PiecesSprites(index) : SetPuzzle6PiecesSprites(index);
    }
    if (_difficulty == Globals::DIFFICULTY::HIGH) _clock->Wind(kSecondsPerPuzzle);
    OpenTurn();
    // The sockets answer only while a piece is held.
    EnableDropZones(false);
}

void ActivityJigsawPuzzle::EnableDropZones(bool enable) {
    const Ref<Node> sockets = Board()->Child(fmt::format("SocketPlaces{}", PieceCount()));
    for (const Ref<Collider>& socket : sockets->GetAllInTree<Collider>()) socket->SetEnabled(enable);
}

void ActivityJigsawPuzzle::SetUpPiece(int index) {
    const Ref<Node> piece = Board()->Child(index);
    // Pieces count from 0 but their pictures from 1: the piece at index 0 of "cat" shows "cat1".
    piece->Get<Sprite>()->SetSprite(Puzzle() + std::to_string(index + 1));
    // The boards are used again, and PlacePiece has changed this tag on each piece placed in an
    // earlier puzzle.
    piece->tag = kDraggableTag;
    SetPieceSort(piece, kIdleSort);
}

bool ActivityJigsawPuzzle::IsPuzzle4Pieces(const std::string& puzzle) const {
    const auto isIt = [&](const std::string& name) { return ToLower(name) == ToLower(puzzle); };
    // Whatever is not in the six-piece list counts as four pieces, ignoring case; a name in both
    // lists is therefore played with six.
    return std::ranges::none_of(Table().puzzle6Pieces, isIt);
}

void ActivityJigsawPuzzle::EnableInteractions(bool enable) {
    // Dragging also needs the GAME state, so the state has to be set before this is called with
    // true.
    _dragDrop->enable = enable && _state == GAME;
    IBaseGameLogic::EnableInteractions(enable);
}

// It is lifted over the rest as it is picked up.
void ActivityJigsawPuzzle::OnDragStart(Ref<Node> drag) {
    CaptureObjectPosition(drag);
    EnableDropZones(true);
}

void ActivityJigsawPuzzle::OnDrop(Ref<Node> drop, const DropList& hits) {
    SetPieceSort(drop, kIdleSort);
    EnableDropZones(false);
    const Ref<Node> socket = FirstZone(hits);
    // On the bare table it stays where it is.
    if (!socket) return SavePieceNewPosition(drop);

    // Dragging stays locked until the glide is over, so _initPos cannot be overwritten by another
    // pick-up.
    EnableInteractions(false);
    const bool ownSocket = socket->name == "Socket" + drop->name;
    // Only the distance in the plane counts, not depth. A piece 18 across and 24 up from its
    // socket is exactly 30 away and is placed; at 18 and 25 it glides back, without the bad sound
    // because the socket was its own.
    if (ownSocket && glm::distance(Vec2(drop->Position()), Vec2(socket->Position())) <= kMinDropDistance) {
        return PlacePiece(drop, socket);
    }
    if (!ownSocket) PlaySFXBad();
    StartRoutine(MoveDropHash(drop, _initPos));
}

void ActivityJigsawPuzzle::SavePieceNewPosition(Ref<Node> piece) {
    // Only the depth is put back to what it was at pick-up; the piece keeps the spot where it was
    // let go.
    piece->localPosition.z = _initPos.z;
    CaptureObjectPosition(piece);
}

void ActivityJigsawPuzzle::PlacePiece(Ref<Node> piece, Ref<Node> socket) {
    // Counted before the glide, so the last piece completes the board at once and Update stops the
    // clock while it is still moving.
    ++_piecesPlaced;
    piece->tag = kNotDraggableTag;
    SetPieceSort(piece, kPlacedSort);
    PlaySFXGood();
    if (BoardComplete()) _particles->Play();
    // The socket's local position is used as a place on the board, so the sockets' parent must
    // share the board's origin and scale.
    StartRoutine(MoveDropHash(piece, {Vec2(socket->localPosition), kPlacedDepth}));
}

Routine<> ActivityJigsawPuzzle::MoveDropHash(Ref<Node> piece, Vec3 localPlace) {
    co_await Tween::MoveTo(piece, localPlace, {.local = true});
    // Time may have run out meanwhile.
    if (_state != END) co_await DropMoveComplete();
}

Routine<> ActivityJigsawPuzzle::DropMoveComplete() {
    // On a complete board dragging is not unlocked here; that is left to the next puzzle's start.
    if (BoardComplete()) co_return co_await ToNextPuzzle();
    EnableInteractions(true);
}

Routine<> ActivityJigsawPuzzle::ToNextPuzzle() {
    ++_progress;
    NextPuzzles();
    // Nothing is awaited, so this is what makes the body a coroutine.
    co_return;
}

void ActivityJigsawPuzzle::Update() {
    // The state is tested first because BoardComplete looks up the current puzzle, and there is
    // none before the draw or after the last one.
    if (_state != GAME || BoardComplete()) return;
    _clock->Run();
    if (!_clock->RanOut()) return;
    ScoreWhole(kOutOfTimeScore);
    Finish();
}

Routine<> ActivityJigsawPuzzle::EndActivity() {
    // Set first, so that a piece still gliding does not unlock dragging or start another puzzle
    // when it arrives.
    _state = END;
    EnableInteractions(false);
    // A child whose time ran out is told so before the stars.
    const bool ranOut = _clock->RanOut();
    _clock->ShowLastFrame();
    co_await Seconds(1.5f);
    if (ranOut) co_await Say("TimeUp", 0.5f);
    co_await IBaseGameLogic::EndActivity();
}

}  // namespace quimbor
