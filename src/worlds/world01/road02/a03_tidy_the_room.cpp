/*
 * Runs a drag-and-drop game as a loop of turns over a table of orders. `_progress` picks the
 * current order, and the one drop zone, the spoken clip and the node to be dragged are all looked
 * up from it. A drop goes through OnDrop to Correct or Incorrect, which end the order or give it
 * again through GiveOrder. Dragging is open only in the GAME state.
 */
#include "activity_frame/base_game_logic.h"
#include "engine/render/sprite.h"
#include "widgets/drag_piece.h"

namespace quimbor {
namespace {

struct RPW01R02A03 : ResourcePathsActivity {
    struct Order {
        // The name of the thing's node, and the key of the order's clip.
        std::string object;
        std::string text;
        // The clip's file name; it is registered under `object`, so playback asks for "Oso" and
        // not "pon_el_peluche".
        std::string clip;
        // Serves twice: the drop zone stands here during the turn, and the thing is set down here
        // afterwards.
        Vec3 position;
    };

    RPW01R02A03() {
        SetOpening("que_desorden", "sigue_las_ordenes", "Sigue las órdenes.");
        backgroundColor = Color::Hex(0x8CCFB3);
        AddClips({{"LoLograste", "cierre_lo_lograste"}});
        clips["Escucha"] = audiosRoadPath + "escucha";
        // `objects` is declared further down but already filled, as members are initialised before
        // the constructor's body runs.
        for (const Order& order : objects) AddClips({{order.object, order.clip}});
    }

    std::vector<Order> objects{
        {"Lampara", "Pon la lámpara encima del velador.", "pon_la_lampara", {284, 37, 90}},
        {"Zapatillas", "Guarda las zapatillas dentro del clóset.", "guarda_la_zapatilla", {82, -76, 90}},
        {"Oso", "Pon el peluche al lado de la silla.", "pon_el_peluche", {-306, -267, 90}},
        {"Pelota", "Deja la pelota debajo de la silla.", "deja_la_pelota", {-393, -283, 90}},
        {"Camisa", "Cuelga la camisa detrás de la polera.", "cuelga_la_camisa", {107, 75, 90}},
        {"Mochila", "Pon la mochila dentro de la caja.", "pon_la_mochila", {292, -243, 90}},
        {"Avion", "Deja el avión entre el auto y el tren.", "deja_el_avion", {77, 169, 90}},
        {"Canasto", "Lleva la ropa sucia afuera de la pieza.", "lleva_la_ropa", {-412, -8, 90}},
    };
};

// Quimbor's room is a mess. He gives eight orders, each naming a thing and a place, and the child drags the thing
// there. After one miss he repeats the order; after two the thing goes to its place by itself.
class W01R02A03 : public GameLogic<RPW01R02A03> {
    using Order = RPW01R02A03::Order;

    // Behind the T-shirt and the front of the box.
    static constexpr int kPlacedSort = 0;

    Routine<> LoadGameObjectsScripts() override {
        _dragDrop = node->Get<IDragDrop2dTK>();
        AcceptDrops(*this, _dragDrop, &W01R02A03::OnDrop);
        _dropZone = node->Child("DropZone");
        co_await IBaseGameLogic::LoadGameObjectsScripts();
    }

    Routine<> StartActivity() override {
        _state = INTRO;
        _scoreScreen->perfectScore = Clips({"LoLograste", "QuibToNextChallenge", "QuibPressFlashingArrow"});
        _progressLimit = std::ssize(Orders());
        co_await IBaseGameLogic::StartActivity();
        co_await Seconds(1);
        co_await Say("QuibIntro");
        co_await GiveInstruction();
        co_await Seconds(3);
        _menuBar->ShowInstructions(false);
        // Shuffles the table itself, so it has to happen before the first turn: `_progress`
        // indexes this vector, and a later shuffle would change the order under way.
        Utils::ShuffleArray(Orders());
        NextTurn();
    }

    // Asking for true outside GAME still leaves dragging off, so nothing can be moved during the
    // intro.
    void EnableInteractions(bool enable) override {
        _dragDrop->enable = enable && _state == GAME;
        IBaseGameLogic::EnableInteractions(enable);
    }

    void NextTurn() override { NextObject(); }

    // With "Lampara" current, the zone moves to (284, 37, 90) and the clip is looked up under
    // "Lampara".
    void NextObject() {
        BeginTurn();
        _dropZone->SetPosition(Current().position);
        SetAudioTextInstruction(Current().text, Clip(Current().object));
        StartRoutine(GiveOrder());
    }

    // The turn opens only once the instruction has run. Incorrect comes back here without
    // BeginTurn, so a repeat stays within the same turn.
    Routine<> GiveOrder() {
        co_await OpenInstruction();
        OpenTurn();
    }

    void OnDrop(Ref<Node> drop, const DropList& hits) {
        // Closed before judging, so that no second drop can start another routine beside this one.
        EnableInteractions(false);
        // Both must hold: the right thing in the wrong place is a miss, and so is a wrong thing in
        // the zone.
        const bool right = drop == NamedObject() && DropZoneHit(hits);
        StartRoutine(right ? Correct() : Incorrect(drop));
    }

    bool DropZoneHit(const DropList& hits) const { return HitsZone(hits, _dropZone); }

    Routine<> Correct() {
        PutAway();
        co_await Right(0.5f);
        co_await Praise();
        co_await NextOrFinish();
    }

    Routine<> Incorrect(Ref<Node> drop) {
        const bool again = co_await Miss(0.5f);
        // The dropped piece need not be the one named: if Oso is dropped when Pelota is asked for,
        // Oso glides back, and after the last miss PutAway moves Pelota.
        DragPiece::Of(drop)->GlideHome();
        if (again) {
            co_await Say("Escucha");
            co_return co_await GiveOrder();
        }
        co_await ShowAnswer();
        co_await NextOrFinish();
    }

    Routine<> ShowAnswer() override {
        PutAway();
        co_await Seconds(0.8f);
    }

    // The thing that the order names goes to its place, and the order is done.
    void PutAway() {
        DragPiece::Of(NamedObject())->Place(Current().position);
        const Ref<Sprite> sprite = NamedObject()->Get<Sprite>();
        // Built from the sprite's present name, so PutAway must run once per order; Correct and
        // ShowAnswer each call it on their own way to the end.
        sprite->SetSprite(sprite->Name() + "Outline");
        sprite->order = kPlacedSort;
    }

    std::vector<Order>& Orders() const { return Table().objects; }
    // `at` throws once `_progress` reaches the table's size, so call this only while an order is
    // current.
    const Order& Current() const { return Orders().at(_progress); }
    Ref<Node> NamedObject() const { return node->Child(Current().object); }

    Ref<IDragDrop2dTK> _dragDrop;
    Ref<Node> _dropZone;
};

QUIMBOR_COMPONENT(W01R02A03);
QUIMBOR_SLOT(W01R02A03, RPW01R02A03);

}  // namespace
}  // namespace quimbor
