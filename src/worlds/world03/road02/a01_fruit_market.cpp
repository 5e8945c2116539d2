/*
 * Runs a drag-and-drop game with one turn for each of the eight entries of a shuffled list.
 * StartActivity shows the list, builds the stall and opens the first turn; later ones come through
 * SiguienteFruta, NextTurn and AnnounceFruit. Within a turn the drag component calls OnStartDrag
 * and OnDropDraggables, and the latter starts Correcto or Errado. Three counters steer this:
 * juegoActual is the index of the fruit asked for, _contadorEjercicios the pieces placed so far
 * and _contadorErrores the misses. The stall's nodes are unset until InicializarVar has run.
 */
#include "activity_frame/attention.h"
#include "activity_frame/base_game_logic.h"
#include "core/components/game_object_table.h"
#include "core/utils/collections.h"
#include "core/utils/objects.h"
#include "engine/collision/collider.h"
#include "engine/collision/physics.h"
#include "engine/input/button.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "widgets/swipes.h"

namespace quimbor {
namespace {

struct ResourcePathsW03R02A01 : ResourcePathsActivity {
    ResourcePathsW03R02A01() {
        SetOpening("instruccion", "instruccion", "Arrastra las frutas que están en la lista al canasto.");
        backgroundColor = Color::Hex(0xF6CF8C);
        // The fruit keys have to match the names in listadoFrutas, since Say is called with
        // CurrentFruit().
        clips = {{"pinia", pinia},
                 {"platanos", platanos},
                 {"moras", moras},
                 {"peras", peras},
                 {"papayas", papayas},
                 {"manzanas", manzanas},
                 {"naranjas", naranjas},
                 {"melon", melon},
                 {"finActividad", endActivity},
                 {"sigamos", sigamos},
                 {"desliza", audiosPath + "desliza"}};
    }

    std::string pinia = audiosPath + "pinia";
    std::string platanos = audiosPath + "platanos";
    std::string moras = audiosPath + "moras";
    std::string peras = audiosPath + "peras";
    std::string papayas = audiosPath + "papayas";
    std::string manzanas = audiosPath + "manzanas";
    std::string naranjas = audiosPath + "naranjas";
    std::string melon = audiosPath + "melon";
    std::string endActivity = audiosPath + "endActivity";
    std::string sigamos = audiosPath + "sigamos_proxima";

    std::string scenegroupAct = prefabPath + "scenegroupAct";
    std::string sceneGroupEnd = prefabPath + "sceneGroupEnd";
    // The fruits whose error box shows how many were asked for; the others show their one piece.
    std::set<std::string> errorSprites{"platanos", "papayas", "peras", "manzanas", "moras", "naranjas"};
};

// A market stall, with Quimbor as its seller. A shopping list names eight fruits and how many of each; for one fruit
// at a time the child scrolls the row of crates, pulls pieces up out of the right crate and drops them into the
// basket. The stall first shows that it slides. One wrong fruit in the basket brings the right crate into view and
// shows a help box; a second one ends that fruit without points.
class W03R02A01dragFruta : public GameLogic<ResourcePathsW03R02A01> {
public:
    void Declare(Schema& schema) override {
        IBaseGameLogic::Declare(schema);
        schema.Message("CancelInstruction", &W03R02A01dragFruta::CancelInstruction);
        schema.Message("AsignarCollider", &W03R02A01dragFruta::AsignarCollider);
        schema.Message("PlayAudio", &W03R02A01dragFruta::PlayAudio);
        schema.Message("FinDelJuego", &W03R02A01dragFruta::FinDelJuego);
    }

private:
    static constexpr Vec3 kQuimborPlace{240, -240, 0};
    static constexpr int kCarriedOrder = 6;

    void Start() override {
        IBaseGameLogic::Start();
        txtListado = {{"platanos", "3 plátanos"}, {"pinia", "1 piña"},       {"papayas", "2 papayas"},
                      {"peras", "4 peras"},       {"melon", "1 melón"},      {"manzanas", "2 manzanas"},
                      {"moras", "5 moras"},       {"naranjas", "3 naranjas"}};
        // Fifteen fruits for the crates. They must include every name in listadoFrutas, since
        // Correcto and Errado look up the crate called cesta_ plus the fruit's name; the other
        // seven are wrong choices.
        frutas = {"peras", "tomates",  "melon",   "higos",    "guindas", "papayas",  "moras", "platanos",
                  "uva",   "manzanas", "damasco", "naranjas", "sandia",  "frutilla", "pinia"};
        listadoFrutas = {"platanos", "pinia", "papayas", "peras", "melon", "manzanas", "moras", "naranjas"};
        // The counts must agree with the text in txtListado: moras is written as 5 moras and is
        // complete at the fifth piece.
        almacenadorEjercicios = {{"pinia", 1},   {"platanos", 3}, {"moras", 5},    {"peras", 4},
                                 {"papayas", 2}, {"manzanas", 2}, {"naranjas", 3}, {"melon", 1}};
        juegoActual = _contadorEjercicios = _contadorErrores = 0;
        _bkgIntro = node->Child("bkgIntro");
    }

    Routine<> LoadGameObjectsScripts() override {
        co_await IBaseGameLogic::LoadGameObjectsScripts();
        dragScript = node->Get<IDragDrop2dTK>();
        dragScript->OnDragStartCallback = [this](Ref<Node> drag) { OnStartDrag(drag); };
        dragScript->enable = false;
        dragScript->OnDropCallback = [this](Ref<Node> drop, const DropList& hits) { OnDropDraggables(drop, hits); };
    }

    // A press on a crate takes a piece from it, and does not scroll the stall.
    void Update() override {
        // Until StartActivity has built the stall, _actGroup is unset and there is nothing to
        // lock. The cesta_ prefix tested below is also given there, so both places have to change
        // together.
        if (!Input::Down() || !_actGroup) return;
        fruitRay = Ray::ThroughScreen(Input::Position());
        fruitRayInfo = Physics::Raycast(fruitRay);
        if (fruitRayInfo && fruitRayInfo->node->name.starts_with("cesta_")) Stall()->locked = true;
    }

    Routine<> StartActivity() override {
        EnableInteractions(false);
        co_await Seconds(1);
        co_await IBaseGameLogic::StartActivity();
        _state = INTRO;
        _progressLimit = std::ssize(listadoFrutas);

        _quimbor = Instantiate(kMascotPrefab, node);
        _quimbor->name = "Quimborn";
        _quimbor->SetPosition(kQuimborPlace);
        _mascot = _quimbor->Get<QuimborHeadFront>();
        _mascot->LoadBody("feria");

        bkg_listado = _bkgIntro->Child("bkg_listado");
        _bkgIntro->Child("bkg_fruteria")->Get<Sprite>()->visible = true;
        _bkgIntro->Child("bkg_canasto")->Get<Sprite>()->visible = true;
        Utils::RenderGameObjectAndChilds(bkg_listado, true);
        frutas = Utils::ShuffleList(frutas);
        // Shuffled once, before either list is filled, so that the intro list and the stall's list
        // show the same order, which is also the order of the turns.
        listadoFrutas = Utils::ShuffleList(listadoFrutas);
        for (int i = 0; i < std::ssize(listadoFrutas); ++i) {
            const Ref<Node> line = bkg_listado->Children().at(i);
            line->Get<RichText>()->text = txtListado.at(listadoFrutas.at(i));
            line->Child("Picture")->Get<Sprite>()->SetSprite(listadoFrutas.at(i));
        }

        co_await OpenInstruction();
        _mascot->PlayHappyTalk();
        co_await Silence();
        _mascot->PlayHappyShut();
        co_await Seconds(3);
        _menuBar->ShowInstructions(false);
        Destroy(_bkgIntro);
        Destroy(_quimbor);
        co_await Seconds(1);

        // From this assignment on Update reacts to presses. InicializarVar has to follow at once,
        // because the loops below need cestas and listado.
        _prefabJuego = _actGroup = Instantiate(Table().scenegroupAct, node);
        _actGroup->name = "scenegroupAct";
        InicializarVar();
        for (int i = 0; i < std::ssize(cestas->Children()); ++i) {
            const Ref<Node> crate = cestas->Children().at(i);
            crate->Get<Sprite>()->SetSprite("canasta" + frutas.at(i));
            // tipoFruta is what OnDropDraggables compares with the current fruit, while the node's
            // name serves Update and the crate lookups.
            crate->Get<GameObjectTable>()->tipoFruta = frutas.at(i);
            crate->name = "cesta_" + frutas.at(i);
        }
        for (int j = 0; j < std::ssize(listado->Children()); ++j) {
            const Ref<Node> entry = listado->Children().at(j);
            entry->Get<quimbor::Button>()->target = node;
            entry->Get<RichText>()->text = txtListado.at(listadoFrutas.at(j));
            entry->Get<GameObjectTable>()->tipoFruta = listadoFrutas.at(j);
            entry->Child("Picture")->Get<Sprite>()->SetSprite(listadoFrutas.at(j));
        }
        co_await ShowTheSwipe();
        // The first turn is opened here by hand; AnnounceFruit serves only the fruits after it.
        BeginTurn();
        HabilitarDrag(true);
        dragScript->SetEnabled(true);
        estadoPrevio = true;
        co_await Say(CurrentFruit());
        _state = GAME;
        EnableInteractions(true);
    }

    // More crates lie past the edge than show: the stall glides to its far end and back while she is told to slide it.
    Routine<> ShowTheSwipe() {
        // At least one crate is needed for back() and front(). The glides are not awaited: the
        // spoken clip and the last second give them their time.
        const std::vector<Ref<Node>> crates = cestas->Children();
        // Until then the stall is still gliding to its own first place.
        co_await Until([this] { return Stall()->ready(); });
        Stall()->BringIntoView({crates.back()});
        co_await Say("desliza");
        Stall()->BringIntoView({crates.front()});
        co_await Seconds(1);
    }

    // Judges a released piece. Over nothing it is simply discarded, with no miss counted.
    // Otherwise it needs both the drop zone among the hits and the current fruit's name, and any
    // other combination counts as a miss.
    void OnDropDraggables(Ref<Node> drop, const DropList& hits) {
        // Sent before the verdict, because Errado switches swiping off again; in the opposite
        // order swiping would be left on during the help.
        _actGroup->Send("ActivarSwipe", true);
        if (hits && !hits->empty()) {
            if (DropZoneHit(hits) && drop->Get<GameObjectTable>()->tipoFruta == CurrentFruit()) {
                drop->name = CurrentFruit();
                StartRoutine(Correcto(drop));
            } else {
                _contadorErrores += 1;
                StartRoutine(Errado(drop));
            }
        }
        // Gone at the end of this step, after the routine above has read it.
        Destroy(drop);
        dragScript->enable = false;
        _actGroup->Send("ActivarFlag", true);
        dragScript->clone = true;
    }

    // Counts one good piece and ends the turn when the asked number is reached. For platanos the
    // crate shows platanos1, platanos2 and platanos3 in turn, and the third completes it. An
    // unfinished fruit returns without any await, so estadoPrevio is true again at once.
    Routine<> Correcto(Ref<Node> /*obj*/) {
        _actGroup->Send("TargetNull");
        estadoPrevio = false;
        dragScript->enable = false;
        _contadorEjercicios += 1;
        const std::string fruit = CurrentFruit();
        cestas->Child("cesta_" + fruit)->Get<Sprite>()->SetSprite(fruit + std::to_string(_contadorEjercicios));
        const bool complete = _contadorEjercicios == almacenadorEjercicios.at(fruit);
        if (complete) _particles->Play();
        PosicionarFruta(fruit);
        PlaySFXGood();
        if (!complete) {
            _menuBar->EnableQuibButton(true);
            estadoPrevio = true;
            co_return;
        }
        _state = CORRECT;
        _contadorEjercicios = 0;
        ScoreTurn();
        HabilitarDrag(false);
        co_await Praise(0.8f);
        // Indices run from 0 to 7, so up to 6 there is another fruit to come. An earlier miss is
        // cleared so that it does not count against that next fruit.
        if (juegoActual <= 6) {
            _contadorErrores = 0;
            co_return co_await SiguienteFruta();
        }
        // The last fruit is marked here because SiguienteFruta, which marks the others, is not
        // called for it. The 6 above and the 8 here both follow from the length of listadoFrutas.
        listado->Child("listadoFruta_8/ticket")->Get<Sprite>()->visible = true;
        co_await Say("finActividad", 1);
        co_await NextOrFinish();
    }

    // Answers a miss in one of two ways, chosen by Miss(): true gives help and leaves the same
    // fruit open, false shows the answer and moves on. Pieces already placed still count in the
    // first case, since _contadorEjercicios is not touched.
    Routine<> Errado(Ref<Node> /*obj*/) {
        _state = ERROR;
        EnableInteractions(false);
        dragScript->enable = false;
        dragScript->SetEnabled(false);
        estadoPrevio = false;
        _actGroup->Send("ActivarSwipe", false);
        const std::string fruit = CurrentFruit();
        if (co_await Miss()) {
            // The crate that she needs comes into view, and flickers while the help lasts.
            const Ref<Node> crate = cestas->Child("cesta_" + fruit);
            Stall()->BringIntoView({crate});
            StartRoutine(Flicker(crate->Get<Sprite>(), 5));
            _cuadroAyuda->Get<Sprite>()->SetSprite(fruit);
            co_await Say("QuibHint");
            Utils::RenderGameObjectAndChilds(_cuadroAyuda, true);
            co_await Seconds(4);
            Utils::RenderGameObjectAndChilds(_cuadroAyuda, false);
            _actGroup->Send("TargetNull");
            _actGroup->Send("ActivarSwipe", true);
            dragScript->SetEnabled(true);
            estadoPrevio = true;
            co_return OpenTurn();
        }
        // With peras this gives peras_error, while melon, which is not in the set, keeps its plain
        // name.
        _cuadroError->Get<Sprite>()->SetSprite(Table().errorSprites.contains(fruit) ? fruit + "_error" : fruit);
        Utils::RenderGameObjectAndChilds(_cuadroError, true);
        co_await Seconds(1);
        co_await Say(fruit);
        Utils::RenderGameObjectAndChilds(_cuadroError, false);
        // The fruit appears in the basket although it was missed, but ScoreTurn is not called on
        // this path.
        PosicionarFruta(fruit);
        co_await Seconds(2);
        co_await SiguienteFruta();
        // Cleared only after SiguienteFruta, which has to see the 2 to leave out the row's mark
        // and say sigamos.
        _contadorErrores = 0;
    }

    // Closes the current row and advances the index before NextOrFinish, since AnnounceFruit must
    // already read the new fruit. The first branch is reached from Errado alone: Correcto ends the
    // last fruit itself.
    Routine<> SiguienteFruta() {
        if (juegoActual > 6) {
            co_await Say("finActividad", 1);
            co_return co_await NextOrFinish();
        }
        _contadorEjercicios = 0;
        const Ref<Node> done = Entry(juegoActual);
        HabilitarInteraccion(done, false);
        // After Correcto the counter is 0 and the row gets its mark; after a second miss it is 2
        // and the row stays unmarked.
        if (_contadorErrores <= 1) done->Children().front()->Get<Sprite>()->visible = true;
        juegoActual += 1;
        if (_contadorErrores == 2) co_await Say("sigamos", 0.3f);
        co_await NextOrFinish();
    }

    // The next fruit on the list is read out, and the stall opens again.
    void NextTurn() override {
        BeginTurn();
        StartRoutine(AnnounceFruit());
    }

    Routine<> AnnounceFruit() {
        const Ref<Node> entry = Entry(juegoActual);
        Utils::RenderGameObjectAndChilds(entry, true);
        // The call above shows the row with all its children, including the mark meant for a
        // finished fruit, so that one is hidden again.
        entry->Children().front()->Get<Sprite>()->visible = false;
        co_await Say(CurrentFruit(), 1);
        HabilitarInteraccion(entry, true);
        _actGroup->Send("TargetNull");
        _actGroup->Send("ActivarSwipe", true);
        estadoPrevio = true;
        HabilitarDrag(true);
        dragScript->SetEnabled(true);
        dragScript->enable = false;
        OpenTurn();
    }

    // An ending with the full basket at the stall and the seller's thanks. No step starts it; a scene may send it.
    Routine<> FinDelJuego() {
        _actGroup->SetActive(false);
        _prefabEndJuego = Instantiate(Table().sceneGroupEnd, node);
        _quimbor = Instantiate(kMascotPrefab, node);
        _quimbor->SetPosition(kQuimborPlace);
        // The first mascot was destroyed in StartActivity, so _mascot has to point at the new one
        // before Say uses it.
        _mascot = _quimbor->Get<QuimborHeadFront>();
        _mascot->LoadBody("feria");
        co_await Say(_mascot, "finActividad", 1);
        Finish();
    }

    // Touching the current fruit on the list says it again.
    Routine<> PlayAudio(Ref<Node> obj) {
        CancelInstruction();
        _menuBar->EnableQuibButton(false);
        co_await Say(obj->Get<GameObjectTable>()->tipoFruta);
        _menuBar->EnableQuibButton(true);
    }

    // Dereferences hits, so the caller has to rule out a missing list first, as OnDropDraggables
    // does.
    bool DropZoneHit(const DropList& hits) const {
        return std::ranges::any_of(*hits, [](Ref<Node> hit) { return hit->tag == kDropZoneTag; });
    }

    void HabilitarInteraccion(Ref<Node> button, bool habilitar) {
        button->Get<quimbor::Button>()->SetEnabled(habilitar);
    }

    // Acts on the crates' colliders and leaves dragScript's own switches alone, so AnnounceFruit
    // has to set both.
    void HabilitarDrag(bool habilitar) {
        for (const Ref<Node>& crate : cestas->Children()) crate->Get<Collider>()->SetEnabled(habilitar);
    }

    void InicializarVar() {
        cestas = _actGroup->Child("cestas");
        _dropZone = _actGroup->Child("DropZone");
        listado = _actGroup->Child("listado");
        _cuadroAyuda = _actGroup->Child("cuadroAyuda");
        _cuadroError = _actGroup->Child("cuadroError");
    }

    // That fruit shows in the basket.
    void PosicionarFruta(const std::string& sprite) {
        _actGroup->Child("Canasto/" + sprite)->Get<Sprite>()->visible = true;
    }

    void OnStartDrag(Ref<Node> drag) {
        drag->Get<Sprite>()->order = kCarriedOrder;
        // Reparenting comes before z is set, since localPosition is relative to the parent; the
        // piece then takes the drop zone's z.
        drag->SetParent(node);
        AsignarCollider(drag);
        _actGroup->Send("ActivarSwipe", false);
        drag->localPosition.z = _dropZone->localPosition.z;
        drag->Get<Sprite>()->SetSprite(drag->Get<GameObjectTable>()->tipoFruta);
    }

    // The copy's collider is fitted to the piece that it now shows. It is never taken away, since the piece may be
    // let go in the same instant.
    void AsignarCollider(Ref<Node> drag) {
        const Ref<BoxCollider> collider = drag->Get<BoxCollider>();
        collider->size.reset();
        collider->SetEnabled(true);
    }

    // Returns a copy, so Correcto and Errado can hold the name while juegoActual moves on. Beyond
    // index 7 at() would throw; the check at the top of SiguienteFruta keeps the index from going
    // there.
    std::string CurrentFruit() const { return listadoFrutas.at(juegoActual); }
    // Rows are named from 1, so index 0 is listadoFruta_1.
    Ref<Node> Entry(int index) const { return listado->Child("listadoFruta_" + std::to_string(index + 1)); }
    Ref<SwipeCarousel> Stall() const { return _actGroup->Get<SwipeCarousel>(); }

    int juegoActual = 0;
    int _contadorEjercicios = 0;
    int _contadorErrores = 0;
    StringMap txtListado;
    Ref<Node> _cuadroAyuda, _bkgIntro, _quimbor, cestas, bkg_listado, listado, _dropZone, _cuadroError, _actGroup;
    Strings frutas, listadoFrutas;
    Ref<Node> _prefabJuego, _prefabEndJuego;
    Ref<IDragDrop2dTK> dragScript;
    Ref<QuimborHeadFront> _mascot;
    Ray fruitRay;
    std::optional<RayHit> fruitRayInfo;
    std::map<std::string, int> almacenadorEjercicios;
    // The child may drag.
    bool estadoPrevio = false;
};

QUIMBOR_COMPONENT(W03R02A01dragFruta);
QUIMBOR_SLOT(W03R02A01, ResourcePathsW03R02A01);

}  // namespace
}  // namespace quimbor
