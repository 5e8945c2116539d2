#include "activity_frame/base_game_logic.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "widgets/drag_piece.h"

namespace quimbor {
namespace {

struct RPW05R02A01 : ResourcePathsActivity {
    RPW05R02A01() {
        SetOpening("instruccion", "instruccion", "Arrastra las señales al lugar que corresponde.");
        backgroundColor = Color::Hex(0xBFE3F2);
        AddClipsByName(signs);
    }

    // By sign id: the key of the sign's clip, its picture and the names of its nodes.
    Strings signs{"bikesOnly",  "busStop",         "keepSilent",        "noRightTurn",
                  "parkingLot", "pedestrianCross", "playgroundWarning", "schoolWarning"};
};

// What the street knows of one of its signs or places. A sign and the place where it belongs share an id.
class W05R02A01ObjectData : public Component {
public:
    Vec3 _initPos{0};
    int _ObjectID = 0;

    void InitSetup() {
        if (node->tag == "Draggable") _initPos = node->Position();
    }

    void Declare(Schema& schema) override { schema.Field("_ObjectID", _ObjectID); }
};

// A street with eight places and eight traffic signs. The child drags each sign to where it belongs, in any order; a
// sign on the wrong place flies back while the right one blinks and is named. A place that has had two wrong signs
// gets its own sign from the app, for nothing.
class W05R02A01 : public GameLogic<RPW05R02A01> {
    static constexpr float kFlightHome = 1;
    static constexpr Vec3 kOutOfView{1000, 1000, 1000};

    Routine<> LoadGameObjectsScripts() override {
        _progressLimit = std::ssize(Table().signs);
        _progress = 0;
        // Each place gives two points for its own sign, however many wrong ones it has had.
        BeginTargets(_progressLimit, 2, 0);
        _dragDrop = node->Get<IDragDrop2dTK>();
        AcceptDrops(*this, _dragDrop, &W05R02A01::OnDropDraggables, &W05R02A01::OnDragStartCallBack);
        _activityObject = node->Child("ActivityObject");
        for (const Ref<Node>& child : _activityObject->Children()) {
            if (child->name.find("Drag") != std::string::npos) _dragObjects.push_back(child);
            Data(child)->InitSetup();
        }
        co_await IBaseGameLogic::LoadGameObjectsScripts();
    }

    Routine<> StartActivity() override {
        EnableInteractions(false);
        co_await IBaseGameLogic::StartActivity();
        co_await GiveInstruction();
        co_await Seconds(1);
        _menuBar->ShowInstructions(false);
        OpenTurn();
    }

    void EnableInteractions(bool enable) override {
        _dragDrop->enable = enable;
        IBaseGameLogic::EnableInteractions(enable);
    }

    // The kit has stopped the voice and closed the bubble.
    void OnDragStartCallBack(Ref<Node> drag) { SetDraggableLayer(drag, true); }

    // A dragged sign passes in front of the street and the other signs.
    static void SetDraggableLayer(Ref<Node> drag, bool isDragging) {
        const Ref<DragPiece> piece = DragPiece::Of(drag);
        isDragging ? piece->Lift() : piece->Lower();
    }

    // The first place under the sign is judged; a sign over none just flies back, and dragging stays on.
    void OnDropDraggables(Ref<Node> drag, const DropList& hits) {
        const Ref<Node> place = FirstZone(hits);
        if (!place) {
            StartRoutine(ReturnDragToInitPos(drag));
            return;
        }
        EnableInteractions(false);
        if (Data(drag)->_ObjectID == Data(place)->_ObjectID) {
            _state = CORRECT;
            StartRoutine(Correct(drag, place));
        } else {
            _state = ERROR;
            StartRoutine(Wrong(place));
            StartRoutine(ReturnDragToInitPos(drag));
        }
    }

    Routine<> Correct(Ref<Node> drag, Ref<Node> place) {
        ScoreTarget(Data(place)->_ObjectID);
        ++_progress;
        drag->localScale = Vec3(0);
        Fill(place, drag);
        co_await Reward();
        drag->SetPosition(kOutOfView);
        co_await Praise();
        co_await Say(SignClip(place));
        co_await Seconds(0.5f);
        FinishOrGoOn();
    }

    Routine<> Wrong(Ref<Node> place) {
        MissTarget(Data(place)->_ObjectID);
        const int errors = TargetMisses(Data(place)->_ObjectID);
        co_await Seconds(PlaySFXBad() + 0.75f);
        if (errors >= 2) co_return co_await GiveSolution(place);
        const Sound name = StartClip(Clip(SignClip(place)));
        for (const Ref<Node>& sign : SignsOf(place)) StartRoutine(BlinkWhile(sign, name));
        co_await name.Ended();
        co_await Silence();
        OpenTurn();
    }

    // The place's own sign flies there and shrinks into it.
    Routine<> GiveSolution(Ref<Node> place) {
        for (const Ref<Node>& sign : SignsOf(place)) {
            sign->tag = place->tag = "Untagged";
            const TweenOptions flight{.time = 0.75f, .ease = Ease::InOutQuad};
            Tween::MoveTo(sign, place->Position(), flight);
            Tween::ScaleTo(sign, 0.5f, flight);
            co_await Seconds(0.75f);
            Fill(place, sign);
            co_await Say(SignClip(place));
            ++_progress;
            sign->SetPosition(kOutOfView);
            co_await Seconds(0.5f);
        }
        FinishOrGoOn();
    }

    Routine<> ReturnDragToInitPos(Ref<Node> drag) {
        co_await DragPiece::Of(drag)->GlideHome(kFlightHome, Ease::InOutQuad);
        co_await NextFrame();
    }

    // The highlight under the sign blinks for as long as its name is heard.
    static Routine<> BlinkWhile(Ref<Node> sign, Sound name) {
        const Ref<Renderer> highlight = sign->Child(0)->Get<Renderer>();
        while (name.Playing()) {
            highlight->visible = true;
            co_await Seconds(0.1f);
            highlight->visible = false;
            co_await Seconds(0.1f);
        }
        highlight->visible = false;
    }

    void FinishOrGoOn() {
        if (_progress >= _progressLimit) return Finish();
        OpenTurn();
    }

    // Neither can be dragged or hit again, and the place shows the small copy of its sign.
    static void Fill(Ref<Node> place, Ref<Node> sign) {
        sign->tag = place->tag = "Untagged";
        place->Get<Sprite>()->SetSprite(sign->Get<Sprite>()->Name() + "Small");
    }

    std::vector<Ref<Node>> SignsOf(Ref<Node> place) const {
        std::vector<Ref<Node>> signs;
        for (const Ref<Node>& sign : _dragObjects) {
            if (Data(sign)->_ObjectID == Data(place)->_ObjectID) signs.push_back(sign);
        }
        return signs;
    }

    std::string SignClip(Ref<Node> place) const { return Table().signs.at(Data(place)->_ObjectID); }
    static Ref<W05R02A01ObjectData> Data(Ref<Node> node) { return node->Get<W05R02A01ObjectData>(); }

    Ref<IDragDrop2dTK> _dragDrop;
    std::vector<Ref<Node>> _dragObjects;
    Ref<Node> _activityObject;
};

QUIMBOR_COMPONENT(W05R02A01ObjectData);
QUIMBOR_COMPONENT(W05R02A01);
QUIMBOR_SLOT(W05R02A01, RPW05R02A01);

}  // namespace
}  // namespace quimbor
