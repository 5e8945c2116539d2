#include <set>

#include "activity_frame/base_game_logic.h"
#include "core/utils/objects.h"
#include "engine/collision/collider.h"
#include "engine/input/button.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "karaoke/simple_karaoke.h"
#include "widgets/drag_piece.h"

namespace quimbor {
namespace {

constexpr int kPieces = 8;

struct RPW08R02A01 : ResourcePathsActivity {
    // Where a piece's picture shows once it is in its bin: the bin, and the picture's place among its children.
    struct BinPicture {
        std::string bin;
        int child;
    };

    RPW08R02A01() {
        SetOpening("instruccion", "instruccion", "Arrastra la basura al contenedor correcto.");
        clips["bulbExplanation"] = bulbExplanation;
        clips["electronicos"] = electronicos;
        clips["latas"] = latas;
        clips["organico"] = organico;
        clips["papeles"] = papeles;
        clips["plasticos"] = plasticos;
        clips["vidrios"] = vidrios;
        clips["quibThatsOrder"] = quibThatsOrder;
        clips["quibThatsOrderShort"] = quibThatsOrderShort;
        clips["orderCongrats"] = orderCongrats;
        clips["greatWork"] = greatWork;
        clips["sigamosJugando"] = sigamosJugando;
        clips["outro1"] = outro1;
    }

    // The two games, each with its own eight pieces: the right bin of each, where it lies and how large it is to the
    // finger, in the order of the pieces.
    StringMap correctDropsType1{{"Drag_1", "DropZone1"}, {"Drag_2", "DropZone2"}, {"Drag_3", "DropZone2"},
                                {"Drag_4", "DropZone3"}, {"Drag_5", "DropZone3"}, {"Drag_6", "DropZone5"},
                                {"Drag_7", "DropZone5"}, {"Drag_8", "DropZone5"}};
    StringMap correctDropsType2{{"Drag_1", "DropZone2"}, {"Drag_2", "DropZone2"}, {"Drag_3", "DropZone3"},
                                {"Drag_4", "DropZone3"}, {"Drag_5", "DropZone4"}, {"Drag_6", "DropZone5"},
                                {"Drag_7", "DropZone6"}, {"Drag_8", "DropZone6"}};
    std::vector<Vec2> dragPositionsType1{{-19, -16}, {145, 49}, {-199, -3}, {-401, -3},
                                         {280, -17}, {427, 59}, {-308, 97}, {-83, 109}};
    std::vector<Vec2> dragPositionsType2{{-462, 20}, {-29, 93}, {114, -3},  {-177, 25},
                                         {293, 82},  {414, 41}, {-336, 87}, {143, 100}};
    std::vector<Vec2> dragColliderSizesType1{{86, 67},  {172, 100}, {156, 70},  {182, 74},
                                             {122, 58}, {172, 100}, {151, 101}, {132, 112}};
    std::vector<Vec2> dragColliderSizesType2{{85, 89},   {134, 133}, {102, 56},  {89, 107},
                                             {103, 145}, {65, 131},  {131, 134}, {127, 85}};
    std::vector<BinPicture> binPicturesType1{{"DropZone1", 1}, {"DropZone2", 1}, {"DropZone2", 2}, {"DropZone3", 2},
                                             {"DropZone3", 3}, {"DropZone5", 0}, {"DropZone5", 1}, {"DropZone5", 2}};
    std::vector<BinPicture> binPicturesType2{{"DropZone2", 3}, {"DropZone2", 4}, {"DropZone3", 4}, {"DropZone3", 5},
                                             {"DropZone4", 1}, {"DropZone5", 4}, {"DropZone6", 1}, {"DropZone6", 2}};

    std::string bulbExplanation = audiosPath + "bulbexplanation";
    std::string electronicos = audiosPath + "electronicos";
    std::string latas = audiosPath + "latas";
    std::string organico = audiosPath + "organico";
    std::string papeles = audiosPath + "papeles";
    std::string plasticos = audiosPath + "plasticos";
    std::string vidrios = audiosPath + "vidrios";
    std::string orderCongrats = audiosPath + "ordercongrats";
    std::string quibThatsOrder = audiosPath + "quibthatsorder";
    std::string quibThatsOrderShort = audiosPath + "quibthatsordershort";
    std::string greatWork = audiosPath + "greatwork";
    std::string sigamosJugando = audiosPath + "sigamosjugando";
    std::string outro1 = audiosPath + "outro1";
};

// Which clip reads a bin's label, and whether a piece is being answered.
class W08R02A01ObjectData : public Component {
public:
    std::string _audioKey;
    // While its wrong bin is being answered: it is out of reach until then, whatever else comes home meanwhile.
    bool judged = false;

    void Declare(Schema& schema) override { schema.Field("_audioKey", _audioKey); }
};

// Eight pieces of waste lie on the picnic cloth, and the child drags each into one of six bins. A piece in its own bin
// shows inside it and earns 2, or 1 after a wrong bin; after a second wrong bin the piece goes in by itself, for
// nothing. A piece dropped beside every bin glides back for free. The blinking bulb explains the bins, and a tap on a
// bin's label reads it. With 10 or more the mascot, in his school smock, praises the child, and ticks rise from the
// bins that were filled.
class W08R02A01 : public GameLogic<RPW08R02A01> {
public:
    void Declare(Schema& schema) override {
        GameLogic::Declare(schema);
        schema.Message("OnBulbButton", &W08R02A01::OnBulbButton);
        schema.Message("OnBinTextAudio", &W08R02A01::OnBinTextAudio);
        schema.Message("OnNextButton", &W08R02A01::OnNextButton);
    }

private:
    // A piece smaller than this is hard to take with a finger; its box grows to it, about its centre.
    static constexpr float kFingertip = 80;
    static constexpr int kPraisedScore = 10;
    static constexpr int kMascotOverBins = 10;
    static constexpr Vec3 kOutOfView{1000, 1000, 0};
    static constexpr Vec2 kMascotBelow{0, -1000};
    static constexpr Vec2 kMascotSeated{0, -248};

    Routine<> LoadGameObjectsScripts() override {
        _dragDrop = node->Get<IDragDrop2dTK>();
        AcceptDrops(*this, _dragDrop, &W08R02A01::OnDropDraggable);
        // A pick-up only closes the bubble: the bulb's explanation goes on while the child drags.
        _dragDrop->OnDragStartCallback = [this](Ref<Node> piece) { OnDragStart(piece); };
        _dragDrop->enable = false;

        _gameType = Random::Range(0, 20) <= 9 ? 1 : 2;
        Log::Info("GameType {}", _gameType);
        const bool first = _gameType == 1;
        _correctDrops = first ? Table().correctDropsType1 : Table().correctDropsType2;
        _dragPositions = first ? Table().dragPositionsType1 : Table().dragPositionsType2;
        _dragColliderSizes = first ? Table().dragColliderSizesType1 : Table().dragColliderSizesType2;

        _quibHead = co_await BringMascot("Quimbor", kMascotBelow, "cotona");
        _quib = _quibHead->node;
        // He sits in front of the bins.
        for (const Ref<Renderer>& part : _quib->GetAllInTree<Renderer>()) part->order += kMascotOverBins;

        _activityObject = node->Child("ActivityObject");
        _dragContainer = _activityObject->Child("DragContainer");
        _dropZoneContainer = _activityObject->Child("DropZoneContainer");
        _resultContainer = _activityObject->Child("ResultContainer");
        _bulb = _activityObject->Child("Bulb");
        _nextArrow = _activityObject->Child("NextButton");

        _drags = _dragContainer->Children();
        for (int i = 0; i < std::ssize(_drags); ++i) {
            const Ref<Node> drag = _drags[i];
            const Vec2 box = _dragColliderSizes.at(i);
            drag->localPosition = Vec3(_dragPositions.at(i), drag->localPosition.z);
            drag->Get<BoxCollider>()->size = Vec3(std::max(box.x, kFingertip), std::max(box.y, kFingertip), 0);
            drag->Get<Sprite>()->SetSprite(fmt::format("drag0{}_{}", i + 1, first ? "A" : "B"));
            DragPiece::Of(drag)->home = drag->Position();
        }
        BeginTargets(std::ssize(_drags), 2, 1);

        _dropZones = _dropZoneContainer->Children();
        for (const Ref<Node>& result : _resultContainer->Children()) {
            _results.push_back(result);
            _resultInitPositions.push_back(result->Position());
            result->localScale = Vec3(0, 0, 1);
        }
        for (const Ref<Node>& bin : _dropZones) _binTexts.push_back(bin->Child("Text"));
        _dropSpritesType1 = BinPictures(Table().binPicturesType1);
        _dropSpritesType2 = BinPictures(Table().binPicturesType2);

        Utils::RenderGameObjectAndChilds(_dragContainer, false);
        Utils::RenderGameObjectAndChilds(_resultContainer, false);
        Utils::RenderGameObjectAndChilds(_bulb, false);
        co_await GameLogic::LoadGameObjectsScripts();
    }

    Routine<> StartActivity() override {
        _progressLimit = kPieces;
        EnableBinTextButtons(false);
        _nextArrow->Get<Renderer>()->visible = false;
        _nextArrow->Get<BoxCollider>()->SetEnabled(false);
        co_await GameLogic::StartActivity();

        _state = INITIATING;
        _menuBar->EnableQuibButton(false);
        co_await GiveInstruction();
        co_await Seconds(1);
        _menuBar->ShowInstructions(false);
        co_await Seconds(1);

        Utils::RenderGameObjectAndChilds(_dragContainer, true);
        _bulb->Get<Renderer>()->visible = true;
        _canBulbLoop = true;
        StartRoutine(LoopBulbHighlight());
        _dragDrop->enable = true;
        EnableBinTextButtons(true);
        _menuBar->EnableQuibButton(true);
        _state = GAME;
    }

    // The test comes before each flash, so the highlight is left off.
    Routine<> LoopBulbHighlight() {
        const Ref<Renderer> highlight = _bulb->Child(0)->Get<Renderer>();
        while (_canBulbLoop) {
            highlight->visible = true;
            co_await Seconds(0.2f);
            highlight->visible = false;
            co_await Seconds(0.2f);
        }
    }

    void OnDragStart(Ref<Node> piece) {
        _menuBar->ShowInstructions(false);
        DragPiece::Of(piece)->Lift();
    }

    // The bin that the piece covers most is the one judged.
    void OnDropDraggable(Ref<Node> piece, const DropList& hits) {
        _dragDrop->enable = false;
        const Ref<Node> bin = FirstZone(hits);
        if (!bin) {
            StartRoutine(ReturnToInitPosition(piece));
            return;
        }
        Utils::StopLiveAudios();
        _menuBar->ShowInstructions(false);
        EnableBulb(false);
        if (bin->name == _correctDrops.at(piece->name)) {
            StartRoutine(Correct(piece));
        } else {
            StartRoutine(Wrong(piece));
        }
    }

    Routine<> Correct(Ref<Node> piece) {
        _state = CORRECT;
        StartRoutine(GiveSolution(piece));
        ScoreTarget(PieceIndex(piece));
        EnableBulb(false);
        co_await Reward(0.25f);
        _dragDrop->enable = true;
    }

    // Only this piece is held back while it is judged: others that come home meanwhile can be taken again.
    Routine<> Wrong(Ref<Node> piece) {
        _state = ERROR;
        EnableBulb(false);
        Data(piece)->judged = true;
        piece->Get<BoxCollider>()->SetEnabled(false);
        const bool again = MissTarget(PieceIndex(piece));
        if (again) StartRoutine(ReturnToInitPosition(piece));
        co_await Seconds(PlaySFXBad() + 0.25f);
        if (again) {
            co_await Seconds(Play("QuibTryAgain"));
            Data(piece)->judged = false;
            _dragDrop->enable = true;
            piece->Get<BoxCollider>()->SetEnabled(true);
            EnableBulb(true);
            _menuBar->EnableQuibButton(true);
            _state = GAME;
            co_return;
        }
        // It stays over the wrong bin until it is shown in its own.
        co_await Seconds(0.35f);
        StartRoutine(GiveSolution(piece));
    }

    Routine<> ReturnToInitPosition(Ref<Node> piece) {
        piece->Get<BoxCollider>()->SetEnabled(false);
        DragPiece::Of(piece)->GlideHome(1, Ease::InOutQuad);
        co_await Seconds(1.1f);
        _dragDrop->enable = true;
        if (!Data(piece)->judged) piece->Get<BoxCollider>()->SetEnabled(true);
    }

    // The piece leaves the cloth and shows inside its own bin.
    Routine<> GiveSolution(Ref<Node> piece) {
        Data(piece)->judged = false;
        piece->Get<BoxCollider>()->SetEnabled(false);
        Utils::RenderGameObjectAndChilds(piece, false);
        Utils::RenderGameObjectAndChilds((_gameType == 1 ? _dropSpritesType1 : _dropSpritesType2).at(PieceIndex(piece)),
                                         true);
        ++_progress;

        if (_progress < _progressLimit) {
            co_await Seconds(0.5f);
            _state = GAME;
            _dragDrop->enable = true;
            co_await Seconds(1);
            if (_state == GAME) {
                EnableBulb(true);
                _menuBar->EnableQuibButton(true);
            }
            co_return;
        }
        co_await Seconds(1);
        _menuBar->EnableQuibButton(false);
        EnableBulb(false);
        if (Score() >= kPraisedScore) co_await Seconds(Play("orderCongrats"));
        co_await Seconds(1);
        StartRoutine(QuibOutro());
    }

    // The bulb stops blinking for good once it has been pressed.
    Routine<> OnBulbButton(Ref<Node> bulb) {
        _canBulbLoop = false;
        Utils::StopLiveAudios();
        _menuBar->ShowInstructions(false);
        _menuBar->EnableQuibButton(false);
        if (_binKaraoke) _binKaraoke->UndoColoring();
        bulb->Child(0)->Get<Renderer>()->visible = false;
        EnableBulb(false);
        co_await Seconds(Play("bulbExplanation"));
        // The last piece may have gone in while it was heard: the ending keeps both switched off.
        if (Sorting()) {
            EnableBulb(true);
            _menuBar->EnableQuibButton(true);
        }
    }

    Routine<> OnBinTextAudio(Ref<Node> label) {
        Utils::StopLiveAudios();
        _dragDrop->enable = false;
        _menuBar->ShowInstructions(false);
        EnableBulb(false);
        EnableBinTextButtons(false);
        co_await BinTextKaraoke(label);
    }

    // The label is read out, its letters lit as they are said.
    Routine<> BinTextKaraoke(Ref<Node> label) {
        EnableBinTextButtons(false);
        _menuBar->ShowInstructions(false);
        _menuBar->EnableQuibButton(false);
        _binKaraoke = label->Get<ISimpleKaraokeTMP>();
        // As the scene wrote it, whatever colour an earlier reading may have left.
        _binKaraoke->SetText(std::string(_binKaraoke->Texts().at(0)));
        co_await Seconds(0.1f);
        co_await _binKaraoke->Follow(_audSour, Clip(Data(label)->_audioKey));
        if (Sorting()) {
            _menuBar->EnableQuibButton(true);
            _dragDrop->enable = true;
            EnableBulb(true);
            EnableBinTextButtons(true);
        }
        co_await Seconds(0.5f);
        _binKaraoke->UndoColoring();
        co_await Seconds(0.25f);
    }

    Routine<> QuibOutro() {
        _menuBar->EnableQuibButton(false);
        _state = OUTRO;
        if (Score() < kPraisedScore) {
            co_await Seconds(1);
            co_return Finish();
        }
        _canBulbLoop = false;
        Utils::RenderGameObjectAndChilds(_bulb, false);
        Tween::MoveTo(_quib, kMascotSeated, {.time = 1, .ease = Ease::InOutQuad});
        co_await Seconds(1);
        _scoreScreen->perfectScore = _scoreScreen->goodScore = Clips({"sigamosJugando", "QuibPressFlashingArrow"});
        co_await Say(_quibHead, "greatWork", 0.25f);
        co_await Say(_quibHead, "outro1", 1);

        _nextArrow->Get<Renderer>()->visible = true;
        _nextArrow->Get<BoxCollider>()->SetEnabled(true);
        co_await Until([this] { return !_waitingNextButton; });

        Tween::MoveTo(_quib, kMascotBelow, {.time = 1, .ease = Ease::InOutQuad});
        co_await Seconds(1);
        co_await OutroResultAnimation();
        co_await Seconds(2);
        co_await Seconds(1);
        Finish();
    }

    void OnNextButton(Ref<Node> arrow) {
        _waitingNextButton = false;
        arrow->Get<Renderer>()->visible = false;
        arrow->Get<BoxCollider>()->SetEnabled(false);
    }

    // A tick rises from each bin that this game filled, one after the other, with the right-answer sound. The cloth
    // is empty by now and is put away, so that each tick stands over its own bin.
    Routine<> OutroResultAnimation() {
        node->Child("Cloth")->Get<Renderer>()->visible = false;
        std::set<std::string> used;
        for (const auto& [piece, bin] : _correctDrops) used.insert(bin);
        bool first = true;
        for (int i = 0; i < std::ssize(_results); ++i) {
            const Ref<Node> result = _results[i];
            const Ref<Node> bin = _dropZones.at(i);
            if (!used.contains(bin->name)) {
                result->SetPosition(kOutOfView);
                continue;
            }
            if (!std::exchange(first, false)) co_await Seconds(2.5f);
            result->SetPosition(bin->Position());
            result->Get<Renderer>()->visible = true;
            Tween::MoveTo(result, _resultInitPositions.at(i), {.time = 1, .ease = Ease::InOutQuad});
            Tween::ScaleTo(result, 1, {.time = 2.15f});
            PlaySFXGood();
        }
    }

    // Hidden until their pieces go in.
    std::vector<Ref<Node>> BinPictures(const std::vector<RPW08R02A01::BinPicture>& places) const {
        std::vector<Ref<Node>> pictures;
        for (const RPW08R02A01::BinPicture& place : places) {
            pictures.push_back(_dropZoneContainer->Child(place.bin)->Child(place.child));
            Utils::RenderGameObjectAndChilds(pictures.back(), false);
        }
        return pictures;
    }

    void EnableBinTextButtons(bool enable) {
        for (const Ref<Node>& label : _binTexts) {
            label->Get<Button>()->SetEnabled(enable);
            label->Get<BoxCollider>()->SetEnabled(enable);
        }
    }

    void EnableBulb(bool enable) { _bulb->Get<BoxCollider>()->SetEnabled(enable); }

    // Whether pieces are still left to sort.
    bool Sorting() const { return _progress < _progressLimit; }

    int PieceIndex(Ref<Node> piece) const {
        return static_cast<int>(std::ranges::find(_drags, piece) - _drags.begin());
    }
    static Ref<W08R02A01ObjectData> Data(Ref<Node> node) { return node->Get<W08R02A01ObjectData>(); }

    StringMap _correctDrops;
    Ref<IDragDrop2dTK> _dragDrop;
    Ref<ISimpleKaraokeTMP> _binKaraoke;
    Ref<QuimborHeadFront> _quibHead;
    std::vector<Ref<Node>> _drags, _dropZones, _dropSpritesType1, _dropSpritesType2, _results, _binTexts;
    Ref<Node> _dragContainer, _dropZoneContainer, _resultContainer, _bulb, _activityObject, _quib, _nextArrow;
    std::vector<Vec3> _resultInitPositions;
    std::vector<Vec2> _dragPositions, _dragColliderSizes;
    int _gameType = 1;
    bool _canBulbLoop = false;
    bool _waitingNextButton = true;
};

QUIMBOR_COMPONENT(W08R02A01ObjectData);
QUIMBOR_COMPONENT(W08R02A01);
QUIMBOR_SLOT(W08R02A01, RPW08R02A01);

}  // namespace
}  // namespace quimbor
