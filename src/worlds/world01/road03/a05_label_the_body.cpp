#include "engine/collision/collider.h"
#include "widgets/drag_piece.h"
#include "worlds/world01/road03/body_quiz.h"

namespace quimbor {
namespace {

struct RPW01R03A05 : ResourcePathsActivity {
    RPW01R03A05() {
        SetOpening("veamos_cuanto_aprendiste", "pincha_el_niño_o_la_niña",
                   "Presiona al niño o la niña con quien quieras trabajar.");
        backgroundColor = Color::Hex(0xBCDEB6);
        AddClips({{"gameInstruction", "arrastra_cada_palabra"},
                  {"pasasteLaPrueba", "pasaste_la_prueba"},
                  {"Brazo", "brazo"}});
        for (const auto* word : {"Boca", "Cabeza", "Mano", "Nariz", "Ojo", "Oreja", "Pie", "Pierna", "Rodilla"}) {
            clips[word] = BodyPartClip(word);
        }
    }

    std::string gameInstruction = "Arrastra cada palabra al recuadro que corresponde.";
};

// The child chooses a boy or a girl, and drags eight words to the boxes around the figure. A word that twice lands in
// a wrong box goes to its own by itself. Touching a word says it. A card, its box and its clip share their name.
class W01R03A05 : public GameLogic<RPW01R03A05> {
public:
    void Declare(Schema& schema) override {
        IBaseGameLogic::Declare(schema);
        schema.Field("dropRangeDistance", _dropRangeDistance);
        schema.Message("BoySelected", &W01R03A05::BoySelected);
        schema.Message("GirlSelected", &W01R03A05::GirlSelected);
    }

private:
    Routine<> LoadGameObjectsScripts() override {
        _kidSelection = node->Child("SeleccionNinho");
        _game = node->Child("Juego");
        _DDScript = node->Get<IDragDrop2dTK>();
        AcceptDrops(*this, _DDScript, &W01R03A05::OnDropDraggables, &W01R03A05::OnDraggingStart, PickUp::Own);
        for (const Ref<Node>& box : _game->Child("Recuadros")->Children()) {
            box->Child("Texto")->Get<Collider>()->onPress = [this, box] { OnLabelPressed(box); };
        }
        DealCards();
        co_await IBaseGameLogic::LoadGameObjectsScripts();
    }

    void DealCards() {
        const std::vector<Ref<Node>> cards = _game->Child("Palabras")->Children();
        std::vector<Vec3> places;
        for (const Ref<Node>& card : cards) places.push_back(card->localPosition);
        Random::Shuffle(places);
        for (const Ref<Node>& card : cards) {
            card->localPosition = places.at(card->SiblingIndex());
            _tries[card->name] = 2;
        }
        _progressLimit = std::ssize(cards);
    }

    Routine<> StartActivity() override {
        _state = INTRO;
        _scoreScreen->perfectScore = Clips({"QuibGreat", "pasasteLaPrueba", "QuibPressFlashingArrow"});
        _scoreScreen->goodScore = Clips({"pasasteLaPrueba", "QuibPressFlashingArrow"});
        co_await IBaseGameLogic::StartActivity();
        co_await Say("QuibIntro", 0.5f);
        co_await GiveInstruction();
        _menuBar->ShowInstructions(false);
        _state = WAIT_FOR_USER;
        EnableInteractions(true);
    }

    void EnableInteractions(bool enable) override {
        _DDScript->enable = enable && _state == GAME;
        for (const Ref<Button>& kid : _kidSelection->GetInEachChild<Button>()) {
            kid->SetEnabled(enable && _state == WAIT_FOR_USER);
        }
        IBaseGameLogic::EnableInteractions(enable);
    }

    void BoySelected() { StartRoutine(ToGameState("nino")); }
    void GirlSelected() { StartRoutine(ToGameState("nina")); }

    Routine<> ToGameState(std::string kid) {
        CloseTurn();
        _kidSelection->SetActive(false);
        _game->SetActive(true);
        _game->Child("Cuerpo/Cabello")->Get<Sprite>()->SetSprite("cabello_" + kid);
        _game->Child("Cuerpo/Tronco")->Get<Sprite>()->SetSprite("tronco_" + kid);
        SetAudioTextInstruction(Table().gameInstruction, Clip("gameInstruction"));
        co_await GiveInstruction();
        OpenTurn();
    }

    void OnLabelPressed(Ref<Node> box) {
        if (_state != GAME) return;
        CancelInstruction();
        BodyPartAudioClip(box->name);
    }

    void BodyPartAudioClip(const std::string& word) { Play(word); }

    // A card that is picked up quiets the instruction, and is held over the other cards, its word with it.
    void OnDraggingStart(Ref<Node> card) {
        StopInstructionCoroutinesKaraokes();
        DragPiece::Of(card)->Lift();
    }

    // A word keeps what it can still earn, so each drop takes up its own turn.
    void OnDropDraggables(Ref<Node> card, const DropList& hits) {
        EnableInteractions(false);
        BeginTurn(_tries.at(card->name));
        if (!HitsZone(hits, BoxOf(card))) {
            StartRoutine(FirstZone(hits) ? Incorrect(card) : ReturnDragToPosition(card));
        } else {
            StartRoutine(IsNear(card, BoxOf(card)->Position()) ? Correct(card) : ReturnDragToPosition(card));
        }
    }

    // Costs nothing. A card that has hardly moved was only tapped, and says its word.
    Routine<> ReturnDragToPosition(Ref<Node> card) {
        const Ref<DragPiece> piece = DragPiece::Of(card);
        if (IsNear(card, piece->home)) {
            BodyPartAudioClip(card->name);
            card->SetPosition(piece->home);
            piece->Lower();
        } else {
            co_await piece->GlideHome(1, Ease::Linear);
        }
        ReturnComplete();
    }

    void ReturnComplete() { EnableInteractions(true); }

    Routine<> Correct(Ref<Node> card) {
        FillBox(card);
        co_await Right();
        co_await Praise();
        co_await NextOrFinish();
    }

    // The card goes home as the miss sounds, unless that was its last try.
    Routine<> Incorrect(Ref<Node> card) {
        Routine<bool> miss = Miss(0.5f);
        StartRoutine(miss);
        _tries.at(card->name) = TurnPoints();
        if (TurnPoints() == 0) co_return co_await AutoComplete(card);
        DragPiece::Of(card)->GlideHome(1, Ease::Linear);
        co_await miss;
        co_await Say("QuibTryAgain");
        OpenTurn();
    }

    Routine<> AutoComplete(Ref<Node> card) {
        _state = AUTO_COMPLETE;
        Tween::MoveTo(card, Vec2(BoxOf(card)->Position()), {.ease = Ease::Linear});
        co_await Seconds(1.5f);
        FillBox(card);
        co_await Say(card->name, 2);
        co_await NextOrFinish();
    }

    void FillBox(Ref<Node> card) {
        card->SetActive(false);
        BoxOf(card)->Child("Texto")->SetActive(true);
    }

    // She may drag any word that is left.
    void NextTurn() override { OpenTurn(); }

    Ref<Node> BoxOf(Ref<Node> card) const { return _game->Child("Recuadros")->Child(card->name); }
    bool IsNear(Ref<Node> card, Vec2 place) const {
        return glm::distance(Vec2(card->Position()), place) <= _dropRangeDistance;
    }

    float _dropRangeDistance = 0;
    // What each word can still earn.
    std::map<std::string, int> _tries;
    Ref<Node> _kidSelection, _game;
    Ref<IDragDrop2dTK> _DDScript;
};

QUIMBOR_COMPONENT(W01R03A05);
QUIMBOR_SLOT(W01R03A05, RPW01R03A05);

}  // namespace
}  // namespace quimbor
