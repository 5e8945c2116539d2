#include "activity_frame/attention.h"
#include "activity_frame/base_game_logic.h"
#include "core/components/game_object_table.h"
#include "core/utils/collections.h"
#include "core/utils/objects.h"
#include "engine/collision/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "widgets/drag_piece.h"
#include "widgets/swipe_carousel.h"

namespace quimbor {
namespace {

struct ResourcePathsW03R02A02 : ResourcePathsActivity {
    struct Step {
        std::string text;
        // What the child drags, and where it may go.
        std::string drag;
        Strings targets;
    };

    ResourcePathsW03R02A02() {
        SetOpening("introduccion01", "instruccion", "Escucha y sigue cada instrucción.");
        backgroundColor = Color{0.9686275f, 0.7215686f, 0.4470589f, 1};
        clips.insert({{"feedback", feedback},
                      {"intro1_2", introduccion01_2},
                      {"intro1_3", introduccion01_3},
                      {"intro2", introduccion02},
                      {"intro2_2", introduccion02_2},
                      {"intro3", introduccion03},
                      {"intro3_2", introduccion03_2},
                      {"fin", fin_Actividad},
                      {"feedbackError", feedback_error}});
        for (int i = 0; i < std::ssize(pasos); ++i) clips["instruccionEjer" + std::to_string(i)] = intructEjer(i);
    }

    std::string intructEjer(int step) const { return audiosPath + "instruccionejer" + std::to_string(step); }

    std::string feedback = audiosPath + "feedback";
    std::string introduccion01_2 = audiosPath + "introduccion01_2";
    std::string introduccion01_3 = audiosPath + "introduccion01_3";
    std::string introduccion02 = audiosPath + "introduccion02";
    std::string introduccion02_2 = audiosPath + "introduccion02_2";
    std::string introduccion03 = audiosPath + "introduccion03";
    std::string introduccion03_2 = audiosPath + "introduccion03_2";
    std::string fin_Actividad = audiosPath + "finActividad";
    std::string feedback_error = audiosPath + "sigamos_proxima";

    // The stall's fruit; each stall place takes one of them, in a new order every time.
    Strings frutas{"moras", "peras", "manzana", "melon", "pinia", "platano", "papaya", "naranjas", "frutilla"};
    std::vector<Step> pasos{
        {"Arrastra las moras al agua para lavarlas.", "moras", {"lavaPlatos"}},
        {"Arrastra el cuchillo para pelar las manzanas y peras.", "Cuchillo", {"peras", "manzana"}},
        {"Arrastra el cuchillo y troza el melón, la piña y el plátano.", "Cuchillo", {"pinia", "melon", "platano"}},
        {"Arrastra las naranjas a la exprimidora para sacar jugo.", "naranjas", {"Exprimidor"}},
        {"Echa el jugo en el colador.", "Exprimidor", {"Jugo"}},
        {"Arrastra la cuchara para echarle azúcar al jugo.", "Cuchara", {"Azucar"}},
        {"Arrastra el jarro y échale el jugo a la fruta.", "Jugo", {"Bandeja"}},
        {"Sirve la fruta con el cucharón.", "Cucharon", {"Bandeja"}},
    };
};

// The recipe steps, by their place in the table.
enum Paso { kMoras, kPelar, kTrozar, kExprimir, kColar, kEndulzar, kVerter, kServir };

// The bowl's pieces, by their place among its children.
enum Pieza { kPiezaMoras, kPiezaPeras, kPiezaManzana, kPiezaPlatano, kPiezaMelon, kPiezaPinia };

// Quimbor, dressed as a cook, shows the recipe card for a fruit salad and leaves the child in the kitchen. Each of the
// eight steps asks for one drag: the blackberries into the sink, the knife to each fruit to peel or cut, the oranges
// into the squeezer, the juice through the strainer, sugar, the juice over the fruit, and the salad served. A right
// drop plays the step in the kitchen; one miss brings the object back with its glow and the instruction again; after
// two the kitchen does the step by itself. Dropping anything else is no mistake: it only comes back.
class W03R02A02Script : public GameLogic<ResourcePathsW03R02A02> {
    using Step = ResourcePathsW03R02A02::Step;

    void Declare(Schema& schema) override {
        GameLogic::Declare(schema);
        schema.Message("OnStartDrag", &W03R02A02Script::OnStartDrag);
        schema.Message("PosicionarobjetosSwipe", &W03R02A02Script::PosicionarobjetosSwipe);
    }

    Routine<> LoadGameObjectsScripts() override {
        dragScript = node->Get<IDragDrop2dTK>();
        AcceptDrops(*this, dragScript, &W03R02A02Script::OnDropDraggables, &W03R02A02Script::OnStartDrag, PickUp::Own);
        _listado = node->Child("sceneGroupintro/listado");
        _escenaIntro = node->Child("sceneGroupintro");
        _progressLimit = std::ssize(Table().pasos);
        co_await IBaseGameLogic::LoadGameObjectsScripts();
    }

    Routine<> StartActivity() override {
        _state = INTRO;
        EnableInteractions(false);
        co_await IBaseGameLogic::StartActivity();
        _quimbor = Cook({240, -240, 0});
        co_await QuimborIntro();
        co_await ComenzarJuego();
    }

    // The mascot in his cook's clothes, standing at that place.
    Ref<QuimborHeadFront> Cook(Vec3 at) {
        const Ref<Node> mascot = Instantiate(kMascotPrefab, node);
        mascot->name = "Quimborn";
        mascot->SetPosition(at);
        mascot->localScale = Vec3{0.6f};
        const Ref<QuimborHeadFront> cook = mascot->Get<QuimborHeadFront>();
        cook->LoadBody("cocinero");
        cook->LoadHat("GorroCocina");
        return cook;
    }

    // He tells what a fruit salad needs while the recipe card comes in, then gives the instruction and leaves.
    Routine<> QuimborIntro() {
        co_await Say(_quimbor, "QuibIntro", 0.1f);
        for (const char* clip : {"intro1_2", "intro1_3", "intro2"}) co_await Say(_quimbor, clip, 0.1f);
        co_await Tween::MoveTo(_listado, {_listado->Position().x, 0}, {.time = 1});
        Destroy(_escenaIntro->Child("lavadero"));
        co_await Seconds(1.5f);
        for (const char* line : {"Instrucciones", "listadoInstrucciones_1", "listadoInstrucciones_2"}) {
            _listado->Child(line)->Get<Renderer>()->visible = true;
        }
        for (const char* clip : {"intro2_2", "intro3", "intro3_2"}) co_await Say(_quimbor, clip, 0.1f);
        _quimbor->PlayHappyTalk();
        co_await GiveInstruction();
        _quimbor->PlayHappyShut();
        co_await Seconds(1);
        _menuBar->ShowInstructions(false);
        Destroy(_quimbor->node);
    }

    Routine<> ComenzarJuego() {
        frutas = Utils::ShuffleList(Strings(Table().frutas));
        _escenaIntro->SetActive(false);
        _escenaJuego = Instantiate(Table().prefabPath + "sceneGroupjuego", node);
        _escenaJuego->name = "sceneGroupjuego";
        ActivarSwipe(false);
        const Ref<Node> stall = _escenaJuego->Child("frutas");
        for (int i = 0; i < std::ssize(frutas); ++i) {
            const Ref<Node> place = stall->Child(i);
            place->name = frutas[i];
            place->Get<Sprite>()->SetSprite(frutas[i]);
            place->Child(0)->name = frutas[i] + "Destello";
            place->Child(0)->Get<Sprite>()->SetSprite(frutas[i] + "Destello");
        }
        for (const char* name : {"manzana_error", "pera_error", "pinia_error", "platano_error", "melon_error"}) {
            _figuras[name] = _escenaJuego->Child(name);
        }
        co_await Seconds(1);
        NextTurn();
    }

    // Each step is worth 2, and 1 after a miss; a second miss does it for her.
    void NextTurn() override {
        BeginTurn();
        listaDeObjetos.clear();
        SeleccionaDropValido();
        StartRoutine(PresentStep());
    }

    void SeleccionaDropValido() {
        const Step& step = Current();
        txtInstruccion = step.text;
        instruccion = Clip("instruccionEjer" + std::to_string(_progress));
        _DragValido = Kitchen(step.drag);
        _DropZoneValido.clear();
        for (const std::string& target : step.targets) _DropZoneValido.push_back(Kitchen(target));
        if (_progress == kColar) {
            _DragValido->tag = kDraggableTag;
            _DropZoneValido[0]->tag = kDropZoneTag;
        }
        if (_progress == kVerter) _DragValido->tag = kDraggableTag;
        SetAudioTextInstruction(txtInstruccion, instruccion);
    }

    Routine<> PresentStep() {
        co_await GiveInstruction();
        _menuBar->ShowInstructions(false);
        OpenPlay();
    }

    // Play is open: the drag widget, the stall, the colliders and the paw.
    void OpenPlay() {
        Cambiartag();
        OpenTurn();
    }

    void EnableInteractions(bool enable) override {
        const bool play = enable && _state == GAME;
        HabilitarBoxCollider(play);
        if (dragScript) play ? HabilitarArrastre() : DeshabilitarArrastre();
        if (_escenaJuego) ActivarSwipe(play);
        IBaseGameLogic::EnableInteractions(enable);
    }

    void ActivarSwipe(bool on) {
        _estadoSwipe = on;
        _escenaJuego->Send("ActivarSwipe", on);
    }

    void HabilitarBoxCollider(bool habilitado) {
        for (const std::string_view tag : {kDraggableTag, kDropZoneTag}) {
            for (const Ref<Node>& object : Scene::FindAllWithTag(tag)) {
                if (const Ref<BoxCollider> box = object->TryGet<BoxCollider>()) box->SetEnabled(habilitado);
            }
        }
    }

    void HabilitarArrastre() {
        dragScript->enable = true;
        estadoPrevio = true;
    }

    void DeshabilitarArrastre() {
        dragScript->enable = false;
        estadoPrevio = false;
    }

    // Every stall fruit is a place to drop the knife on, unless it has been cut in this step already.
    void Cambiartag() {
        for (const Ref<Node>& fruit : Stall()->Children()) {
            const bool cut = _progress == kTrozar && Utils::ArrayContains(listaDeObjetos, fruit);
            fruit->tag = cut ? "Untagged" : std::string(kDropZoneTag);
        }
    }

    // A fruit pulled out of the stall: the instruction stops and it rises over the kitchen.
    void OnStartDrag(Ref<Node> drag) {
        CancelInstruction();
        PosicionOrigen();
        DragPiece::Of(drag)->Lift();
    }

    // Whatever can be picked up off the stall comes back, when it is dropped, to where it now stands.
    void PosicionOrigen() {
        for (const Ref<Node>& draggable : Scene::FindAllWithTag("Draggable")) {
            const Ref<DragPiece> piece = DragPiece::Of(draggable);
            if (draggable->Parent() != Stall() && !piece->Gliding()) piece->home = draggable->Position();
        }
    }

    // A press on a stall fruit: it comes back to its place in the strip, wherever the strip has slid since.
    void PosicionarobjetosSwipe(Ref<Node> obj) {
        if (obj->Parent() == Stall() && !_sequence) DragPiece::Of(obj)->home = obj->Position();
    }

    // The target of the step among the places under the drop, wherever it lies among them.
    Ref<Node> MatchedTarget(const DropList& hits) const {
        if (!hits) return nullptr;
        for (const Ref<Node>& zone : *hits) {
            if (Utils::ArrayContains(_DropZoneValido, zone)) return zone;
        }
        return nullptr;
    }

    void OnDropDraggables(Ref<Node> drop, const DropList& hits) {
        CancelInstruction();
        if (!hits) {
            StartRoutine(RetornarDropSinAudio(drop));
            return;
        }
        CloseTurn();
        _state = AUDIO_VO;
        const Ref<Node> target = MatchedTarget(hits);
        const bool asked = drop == _DragValido;
        if (!asked) {
            StartRoutine(RetornarDrop(drop, !hits->empty()));
        } else if (target) {
            _objDropZone = target;
            listaDeObjetos.push_back(target);
            StartRoutine(Correcto(drop, target));
        } else {
            StartRoutine(Error(drop));
        }
    }

    // Dropped on nothing: it only goes home. Play was never closed for it, so nothing is to be opened again.
    Routine<> RetornarDropSinAudio(Ref<Node> drop) {
        DragPiece::Of(drop)->GlideHome();
        co_await Seconds(1);
        if (!_sequence && _state == GAME) OpenPlay();
    }

    // The object comes home, the one asked for blinks while Quimbor helps, and the instruction is given again.
    Routine<> RetornarDrop(Ref<Node> drop, bool bad) {
        const SequenceGuard guard(*this);
        if (bad) PlaySFXBad();
        co_await DragPiece::Of(drop)->GlideHome(1);
        // What will shine may lie off screen in the stall.
        _escenaJuego->Get<SwipeCarousel>()->BringIntoView(Shining());
        co_await Seconds(1);
        co_await WhenAll({StartRoutine(Destacado()), StartRoutine(SayRoutine("feedback"))});
        co_await PresentStep();
    }

    Routine<> Error(Ref<Node> drop) {
        const SequenceGuard guard(*this);
        if (co_await Miss()) {
            co_return co_await RetornarDrop(drop, false);
        }
        DragPiece::Of(drop)->GlideHome();
        co_await Errado();
    }

    Routine<> SayRoutine(std::string key) { co_await Say(key); }

    // What the step asks for: the fruit to cut, or else what is to be dragged.
    std::vector<Ref<Node>> Shining() const { return _progress == kTrozar ? _DropZoneValido : std::vector{_DragValido}; }

    // The glows of what is asked for blink for as long as the help is spoken.
    Routine<> Destacado() {
        const float seconds = Clip("feedback")->Length();
        const std::vector<Ref<Node>> shown = Shining();
        std::vector<RoutineHandle> blinking;
        for (const Ref<Node>& object : shown) {
            const Ref<Sprite> glow = object->Child(0)->Get<Sprite>();
            glow->visible = true;
            blinking.push_back(StartRoutine(Flicker(glow, seconds)));
        }
        co_await WhenAll(std::move(blinking));
        for (const Ref<Node>& object : shown) object->Child(0)->Get<Renderer>()->visible = false;
    }

    Routine<> Correcto(Ref<Node> obj, Ref<Node> target) {
        const SequenceGuard guard(*this);
        Cambiartag();
        PlaySFXGood();
        co_await SuccessSequence(obj, target->name);
        if (!StepComplete()) {
            if (_progress == kTrozar) {
                for (const Ref<Node>& cut : listaDeObjetos) cut->tag = "Untagged";
            }
            DragPiece::Of(_DragValido)->GlideHome();
            co_return OpenPlay();
        }
        DestroyUtencilios();
        ScoreTurn();
        TransicionSiguienteObj();
        co_await Praise(0.5f);
        co_await NextOrFinish();
    }

    bool StepComplete() const {
        return std::ranges::all_of(_DropZoneValido,
                                   [&](const Ref<Node>& zone) { return Utils::ArrayContains(listaDeObjetos, zone); });
    }

    // After the second miss the kitchen does the step by itself, for no points.
    Routine<> Errado() {
        Cambiartag();
        co_await Seconds(0.8f);
        co_await AutomaticSequence(_DragValido);
        co_await Seconds(0.5f);
        if (_progress != kServir) co_await Say("feedbackError");
        DestroyUtencilios();
        co_await Seconds(0.75f);
        TransicionSiguienteObj();
        co_await NextOrFinish();
    }

    Routine<> EndActivity() override {
        co_await EndScene();
        co_await IBaseGameLogic::EndActivity();
    }

    // Quimbor comes back to the table with the salad served.
    Routine<> EndScene() {
        _escenaJuego->SetActive(false);
        _escenaFin = Instantiate(Table().prefabPath + "sceneGroupEnd", node);
        _quimbor = Cook({0, -240, 0});
        _escenaFin->Child("mesa")->SetPosition({69.38531f, -332, 0});
        co_await Seconds(1.1f);
        co_await Say(_quimbor, "fin");
    }

    // Step animations.

    Routine<> SuccessSequence(Ref<Node> obj, std::string name) {
        switch (_progress) {
            case kMoras:
            case kExprimir:
                StartRoutine(LaunchAnimation(obj, true));
                co_await Seconds(1);
                _particles->Play();
                break;
            case kPelar:
            case kTrozar: StartRoutine(LaunchAnimation(obj, true)); break;
            case kColar:
                Set(_DragValido, {245, 87}, "Exprimidor_al_jarro");
                co_await Seconds(1.5f);
                Set(_DragValido, "Exprimidor");
                StartRoutine(PosicionarFruta(name));
                _particles->Play();
                break;
            case kEndulzar:
                co_await Sweeten(_DragValido);
                _particles->Play();
                break;
            case kVerter:
                Set(_DragValido, {-4, 70}, "jugo_a_la_fruta");
                co_await Seconds(1.5f);
                Hide(_DragValido);
                StartRoutine(PosicionarFruta(name));
                _particles->Play();
                break;
            default:
                StartRoutine(PosicionarFruta(name));
                Set(Kitchen("Bandeja"), "bandeja_menos_fruta");
                Set(_DragValido, "cuchara_con_fruta_pocillo");
                co_await Serve();
                _particles->Play();
        }
        Home(obj);
        co_await Seconds(1);
    }

    Routine<> AutomaticSequence(Ref<Node> obj) {
        if (_progress == kServir) {
            Set(Kitchen("Bandeja"), "bandeja_menos_fruta");
            Set(_DragValido, {_DropZoneValido[0]->Position().x, 15}, "cuchara_con_fruta_pocillo");
            for (const Ref<Node>& piece : Kitchen("Bandeja")->Children()) Hide(piece);
            co_await Serve();
        }
        co_await LaunchAnimation(obj, false);
    }

    // The ladle fills the dessert dish.
    Routine<> Serve() {
        co_await Seconds(1);
        Set(_DragValido, {184, -35});
        co_await Seconds(1);
        Set(_DragValido, "cucharon");
        Set(Kitchen("bandejaPostre"), "PostreLleno");
        Hide(_DragValido);
        co_await Seconds(1);
    }

    // The spoon takes sugar and tips it into the jug.
    Routine<> Sweeten(Ref<Node> spoon) {
        const float jug = Kitchen("Jugo")->Position().x;
        Set(spoon, "cuchara_con_azucar");
        co_await Seconds(1);
        Set(spoon, {jug - 85, 55});
        co_await Seconds(1);
        Set(spoon, {jug - 20, 95}, "cuchara");
        co_await Seconds(1);
        Hide(_DropZoneValido[0]);
        Hide(spoon);
    }

    // A figure peels or cuts one fruit over the bowl, and its piece comes in.
    struct Cut {
        const char* fruit;
        const char* figure;
        Vec2 from, to;
        const char* sprite;
    };
    static inline const std::array kCuts{
        Cut{"peras", "pera_error", {-72, 55}, {0, 55}, "pelando_peras"},
        Cut{"manzana", "manzana_error", {14, 31}, {-43, 47}, "pelando_manzana"},
        Cut{"pinia", "pinia_error", {-60, 96}, {-50, 118}, "pelando_pina"},
        Cut{"melon", "melon_error", {105, 80}, {-40, 80}, "pelando_melon"},
        Cut{"platano", "platano_error", {-137, 63}, {-45, 63}, "pelando_platano"},
    };

    Routine<> Peel(Cut cut) {
        for (const Cut& other : kCuts) Hide(_figuras.at(other.figure));
        const Ref<Node> figure = _figuras.at(cut.figure);
        Set(figure, cut.from, std::string_view(cut.fruit) == "manzana" ? "manzana_sola" : "");
        Show(figure);
        co_await Seconds(1);
        Set(figure, cut.to, cut.sprite);
        co_await Seconds(1);
        Hide(figure);
        StartRoutine(PosicionarFruta(cut.fruit));
    }

    Routine<> LaunchAnimation(Ref<Node> target, bool isCorrect) {
        Home(target);
        switch (_progress) {
            case kMoras: {
                Set(Kitchen("moras"), {-221, 116});
                const Ref<Renderer> splash = Kitchen("FeedBackAcierto")->Child(0)->Get<Renderer>();
                splash->visible = true;
                co_await Seconds(1);
                Home(target);
                splash->visible = false;
                Show(Piece(kPiezaMoras));
                break;
            }
            case kPelar:
            case kTrozar: {
                const Strings fruits =
                    _progress == kPelar ? Strings{"peras", "manzana"} : Strings{"pinia", "melon", "platano"};
                for (const Cut& cut : kCuts) {
                    const bool asked = Utils::ArrayContains(fruits, std::string(cut.fruit));
                    if (asked && (!isCorrect || _objDropZone->name == cut.fruit)) co_await Peel(cut);
                }
                break;
            }
            case kExprimir:
                StartRoutine(PosicionarFruta("Exprimidor"));
                co_await Seconds(1);
                break;
            case kColar:
                Set(_DragValido, {245, 87}, "Exprimidor_al_jarro");
                co_await Seconds(1);
                Set(_DropZoneValido[0], "jarronLleno");
                Hide(_DragValido);
                StartRoutine(PosicionarFruta("Jugo"));
                break;
            case kEndulzar:
                if (!isCorrect) Set(_DragValido, {324, 55});
                co_await Sweeten(_DragValido);
                break;
            case kVerter:
                Set(_DragValido, {-4, 70}, "jugo_a_la_fruta");
                co_await Seconds(1);
                Hide(_DragValido);
                break;
            default: Set(_DragValido, {184, -35}); co_await Seconds(1);
        }
    }

    // What the step leaves in the kitchen: a piece in the bowl, juice in the squeezer or the jug.
    Routine<> PosicionarFruta(std::string dropZoneName) {
        const auto bringIn = [&](Pieza piece) {
            Piece(piece)->Get<Sprite>()->order = 5;
            Show(Piece(piece));
        };
        const auto shown = [&](Pieza piece) { return Piece(piece)->Get<Renderer>()->visible; };
        if (dropZoneName == "peras" || dropZoneName == "manzana") {
            bringIn(dropZoneName == "peras" ? kPiezaPeras : kPiezaManzana);
            if (ByTheChild() && shown(kPiezaPeras) && shown(kPiezaManzana)) _particles->Play();
        } else if (dropZoneName == "platano" || dropZoneName == "melon" || dropZoneName == "pinia") {
            bringIn(dropZoneName == "platano" ? kPiezaPlatano : dropZoneName == "melon" ? kPiezaMelon : kPiezaPinia);
            if (ByTheChild() && shown(kPiezaPlatano) && shown(kPiezaMelon) && shown(kPiezaPinia)) {
                _particles->Play();
            }
        } else if (dropZoneName == "Exprimidor") {
            Set(Kitchen("Exprimidor"), "ExprimidorJugo_naranja");
            co_await Seconds(1);
            Set(Kitchen("Exprimidor"), "ExprimidorJugo");
            Set(Kitchen("Jugo"), "jarronColador");
        } else if (dropZoneName == "Jugo") {
            Hide(_DragValido);
            Set(Kitchen("Jugo"), "jarronLleno");
        } else if (dropZoneName == "Bandeja" && _progress == kVerter) {
            Set(_DragValido, "jarronVacio");
        } else if (dropZoneName == "Bandeja") {
            for (const Ref<Node>& piece : Kitchen("Bandeja")->Children()) Hide(piece);
        }
    }

    // The bowl's star is for the child's own work, not for a step done for her.
    bool ByTheChild() const { return TurnMisses() < 2; }

    void DestroyUtencilios() {
        if (_progress == kTrozar || _progress == kColar || _progress == kVerter || _progress == kServir) {
            Destroy(_DragValido);
        }
        if (_progress == kEndulzar) {
            Destroy(_DropZoneValido[0]);
            Destroy(_DragValido);
        }
    }

    // The ladle and the dessert dish come forward for serving.
    void TransicionSiguienteObj() {
        if (_progress != kVerter) return;
        for (const char* name : {"Cucharon", "bandejaPostre"}) {
            const Ref<Node> object = Kitchen(name);
            Tween::MoveTo(object, object->Get<GameObjectTable>()->newposiciones, {.time = 0.5f});
        }
    }

    // Helpers of the kitchen.

    Ref<Node> Stall() const { return _escenaJuego->Child("frutas"); }
    Ref<Node> Kitchen(const std::string& name) const {
        const Ref<Node> fruit = Stall()->FindChild(name);
        return fruit ? fruit : _escenaJuego->Child(name);
    }
    Ref<Node> Piece(Pieza piece) const { return Kitchen("Bandeja")->Child(piece); }
    const Step& Current() const { return Table().pasos.at(_progress); }

    static void Set(Ref<Node> object, Vec2 at, std::string_view sprite = "") {
        object->SetXY(at);
        Set(object, sprite);
    }
    static void Set(Ref<Node> object, std::string_view sprite) {
        if (!sprite.empty()) object->Get<Sprite>()->SetSprite(sprite);
    }
    static void Show(Ref<Node> object) { object->Get<Renderer>()->visible = true; }
    static void Hide(Ref<Node> object) { object->Get<Renderer>()->visible = false; }
    static void Home(Ref<Node> object) {
        if (object) object->SetPosition(DragPiece::Of(object)->home);
    }

    // While a sequence runs, nothing else may open play.
    struct SequenceGuard {
        explicit SequenceGuard(W03R02A02Script& activity) : activity(activity) { ++activity._sequence; }
        ~SequenceGuard() { activity._sequence = std::max(0, activity._sequence - 1); }
        W03R02A02Script& activity;
    };

    std::string txtInstruccion;
    AudioClipRef instruccion;
    std::vector<Ref<Node>> listaDeObjetos;
    Strings frutas;
    Ref<QuimborHeadFront> _quimbor;
    Ref<Node> _listado, _escenaIntro, _escenaJuego, _escenaFin, _objDropZone;
    std::map<std::string, Ref<Node>> _figuras;
    std::vector<Ref<Node>> _DropZoneValido;
    Ref<Node> _DragValido;
    Ref<IDragDrop2dTK> dragScript;
    bool estadoPrevio = false;
    bool _estadoSwipe = false;
    int _sequence = 0;
};

QUIMBOR_COMPONENT(W03R02A02Script);
QUIMBOR_SLOT(W03R02A02, ResourcePathsW03R02A02);

}  // namespace
}  // namespace quimbor
