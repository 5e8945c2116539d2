/*
 * Plays a single turn in which a list is read aloud and one of four pictures has to be tapped.
 * Control runs as a chain of awaited routines: StartActivity sets up the mascot, comenzarJuego
 * reads the list and swaps the intro scene for the game scene, and mostrarLugares presents the
 * shops and opens the turn. From then on the class waits for a validar message carrying the tapped
 * node. The sprite name ties the parts together: it is the picture on the button, the key of the
 * clip that names the shop, and the value compared with rightShop.
 */
#include "activity_frame/base_game_logic.h"
#include "core/components/game_object_table.h"
#include "core/utils/collections.h"
#include "core/utils/objects.h"
#include "engine/input/button.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"

namespace quimbor {
namespace {

struct ResourcePathsW03R02A00 : ResourcePathsActivity {
    struct Entry {
        // The list's line, and the clip that reads it; the line is cut this much before the clip's end.
        std::string line;
        std::string clip;
        float cut;
    };

    // Default member initialisers run before this body, so the path strings below are already
    // filled when clips copies them.
    ResourcePathsW03R02A00() {
        SetOpening("igual_que_la_gallinita", "instruccion02", "Elige el lugar donde encontrarás lo que necesitas.");
        backgroundColor = Color::Hex(0xFDCD93).WithAlpha(0);
        clips = {{"ejercicio01", ejercicio01},
                 {"carniceria", carniceria},
                 {"fruteria", fruteria},
                 {"panaderia", panaderia},
                 {"pescaderia", pescaderia},
                 {"error", error},
                 {"acierto", acierto},
                 {"intro2", audioIntro2},
                 {"platanos", platanos},
                 {"pinia", pinia},
                 {"papayas", papayas},
                 {"peras", peras},
                 {"limon", limon},
                 {"melon", melon},
                 {"manzanas", manzanas},
                 {"moras", moras},
                 {"naranjas", naranjas}};
    }

    std::string ejercicio01 = audiosPath + "ejercicio01";
    std::string carniceria = audiosPath + "carniceria";
    std::string fruteria = audiosPath + "fruteria";
    std::string panaderia = audiosPath + "panaderia";
    std::string pescaderia = audiosPath + "pescaderia";
    std::string error = audiosPath + "error";
    std::string acierto = audiosPath + "acierto";
    std::string audioIntro2 = audiosPath + "esta_es_la_lista";
    std::string platanos = audiosPath + "platanos";
    std::string pinia = audiosPath + "pinia";
    std::string papayas = audiosPath + "papayas";
    std::string peras = audiosPath + "peras";
    std::string limon = audiosPath + "limon";
    std::string melon = audiosPath + "melon";
    std::string manzanas = audiosPath + "manzanas";
    std::string moras = audiosPath + "moras";
    std::string naranjas = audiosPath + "naranjas";

    // The shopping list, read from the top.
    std::vector<Entry> listado{
        {"listadoFruta_1", "platanos", 0.3f}, {"listadoFruta_2", "pinia", 0.5f}, {"listadoFruta_3", "papayas", 0.5f},
        {"listadoFruta_4", "peras", 0.5f},    {"listadoFruta_5", "limon", 0.5f}, {"listadoFruta_6", "melon", 0.5f},
        {"listadoFruta_7", "manzanas", 0.5f}, {"listadoFruta_8", "moras", 0.5f}, {"listadoFruta_9", "naranjas", 0.2f}};
    // The pauses between the lines when the list unfolds by itself.
    std::vector<float> pausasLista{2, 1, 1.7f, 1.2f, 1.2f, 1.7f, 1.1f, 1.7f};
    std::string sceneGroupJuego = prefabPath + "sceneGroupJuego";
    // Where the fruit are sold.
    std::string rightShop = "fruteria";
};

// Quimbor, dressed as a cook, reads out his shopping list of fruit. Four shops then appear one by one, each named,
// and the child taps the one where the list can be bought: the greengrocer's. Wrong taps cost nothing.
class W03R02A00pincharCocina : public GameLogic<ResourcePathsW03R02A00> {
public:
    void Declare(Schema& schema) override {
        IBaseGameLogic::Declare(schema);
        schema.Message("validar", &W03R02A00pincharCocina::validar);
        schema.Message("DesplegarLista", &W03R02A00pincharCocina::DesplegarLista);
    }

private:
    static constexpr Vec3 kQuimborPlace{240, -240, 0};

    void OnCreate() override {
        IBaseGameLogic::OnCreate();
        // Each name has to exist both as a sprite and as a key of clips, and one of them must
        // equal rightShop, or no tap could be right.
        spriteName = {"carniceria", "panaderia", "fruteria", "pescaderia"};
    }

    Routine<> LoadGameObjectsScripts() override {
        _escenaIntro = node->Child("sceneGroupintro");
        _listado = _escenaIntro->Child("listado");
        co_await IBaseGameLogic::LoadGameObjectsScripts();
    }

    Routine<> StartActivity() override {
        // Shuffled before asignarAlternativa deals the names out by position: if fruteria lands at
        // index 2, button3 is the right one.
        spriteName = Utils::ShuffleList(spriteName);
        EnableInteractions(false);
        _quimbor = Instantiate(kMascotPrefab, node);
        _quimbor->name = "Quimborn";
        _quimbor->SetPosition(kQuimborPlace);
        _mascot = _quimbor->Get<QuimborHeadFront>();
        _mascot->LoadBody("cocinero");
        _mascot->LoadHat("GorroCocina");
        co_await IBaseGameLogic::StartActivity();
        _state = INTRO;
        _progressLimit = 1;
        BeginTurn(Globals::maxScore, 0);
        co_await comenzarJuego();
    }

    Routine<> comenzarJuego() {
        co_await Say(_mascot, "QuibIntro", 0.1f);
        const Vec3 listed = _listado->Position();
        Tween::MoveTo(_listado, Vec3(listed.x, -16, 0), {.time = 1});
        co_await Say(_mascot, "intro2", 0.1f);
        for (const auto& entry : Table().listado) {
            Utils::RenderGameObjectAndChilds(_listado->Child(entry.line), true);
            _mascot->PlayHappyTalk();
            // Play's result serves as the clip's length in seconds. With a cut of 0.5 and the 0.1
            // pause below, the next row appears 0.4 seconds before that length is up.
            co_await Seconds(Play(entry.clip) - entry.cut);
            _mascot->PlayHappyShut();
            co_await Seconds(0.1f);
        }
        _escenaIntro->SetActive(false);
        _escenaJuego = Instantiate(Table().sceneGroupJuego, node);
        _escenaJuego->name = "sceneJuego";
        co_await Seconds(0.2f);
        asignarAlternativa();
        co_await mostrarLugares();
    }

    // Each shop grows in the middle while its name is said, then all four go to their places on the street.
    Routine<> mostrarLugares() {
        InstanciarVar();
        co_await Say(_mascot, "ejercicio01");
        _mascot->PlayHappyShut();
        // The mascot leaves before the shops are shown. The clips after this are played without
        // it, and _mascot must not be used again.
        Destroy(_quimbor);
        Ref<Node> shownBefore;
        for (const Ref<Node>& shop : {_boton3, _boton1, _boton2, _boton4}) {
            Play(shop->Get<Sprite>()->Name());
            // The previous shop stays on screen until the next clip starts. On the first pass
            // there is none, and the fourth shop is left visible for the move below.
            if (shownBefore) shownBefore->Get<Sprite>()->visible = false;
            shop->Get<Sprite>()->visible = true;
            co_await Tween::ScaleTo(shop, 1.7f, {.time = 0.5f, .ease = Ease::Linear});
            co_await Seconds(1);
            co_await Tween::ScaleTo(shop, 1, {.time = 0.5f, .ease = Ease::Linear});
            co_await Seconds(0.6f);
            shownBefore = shop;
        }
        for (const Ref<Node>& shop : Shops()) {
            shop->Get<Sprite>()->visible = true;
            // The four moves are not awaited, so they run together; the half second after the loop
            // covers their length.
            Tween::MoveTo(shop, shop->Get<GameObjectTable>()->posiciones, {.time = 0.5f});
        }
        co_await Seconds(0.5f);
        co_await GiveInstruction();
        co_await Seconds(3);
        _menuBar->ShowInstructions(false);
        habilitarInteracciones(true);
        OpenTurn();
        // Set last, because validar drops any tap while this is false.
        estadoPrevio = true;
    }

    // Judges a tap by the sprite's name, so the shuffle needs no record of which button is right.
    // Setting ERROR or CORRECT before the first await keeps a second tap from being judged while
    // this one is still being answered.
    Routine<> validar(Ref<Node> obj) {
        if (!estadoPrevio || _state != GAME) co_return;
        CancelInstruction();
        habilitarInteracciones(false);
        EnableInteractions(false);
        EnableButtons(false);
        if (obj->Get<Sprite>()->Name() != Table().rightShop) {
            // estadoPrevio stays true on this path, since the same four shops remain in play for
            // another try.
            _state = ERROR;
            co_await Miss();
            co_await Say("error");
            habilitarInteracciones(true);
            EnableButtons(true);
            co_return OpenTurn();
        }
        _state = CORRECT;
        estadoPrevio = false;
        co_await Right(0.2f);
        for (const Ref<Node>& shop : Shops()) {
            if (shop == obj) continue;
            shop->Get<Sprite>()->visible = false;
        }
        habilitarBotones(false);
        obj->SetPosition({0, 0, 0});
        Tween::ScaleTo(obj, 2, {.time = 1});
        Play("acierto");
        co_await Seconds(2);
        co_await Silence();
        co_await NextOrFinish();
    }

    // The whole list unfolds line by line, unread. No step starts it; a scene may send it.
    Routine<> DesplegarLista() {
        const auto& listado = Table().listado;
        for (size_t i = 0; i < listado.size(); ++i) {
            if (i > 0) co_await Seconds(Table().pausasLista.at(i - 1));
            Utils::RenderGameObjectAndChilds(_listado->Child(listado.at(i).line), true);
        }
    }

    void asignarAlternativa() {
        for (int i = 1; i <= 4; ++i) Button(i)->Get<Sprite>()->SetSprite(spriteName.at(i - 1));
    }

    void habilitarInteracciones(bool habilitar) {
        for (int i = 1; i <= 4; ++i) Button(i)->Get<quimbor::Button>()->SetEnabled(habilitar);
    }

    // Must run once the game scene exists and before Shops() is used, which returns unset
    // references until then. The tag given here is what lets habilitarBotones find the shops.
    void InstanciarVar() {
        _boton1 = Button(1);
        _boton3 = Button(3);
        _boton2 = Button(2);
        _boton4 = Button(4);
        for (const Ref<Node>& shop : Shops()) {
            shop->tag = "Button";
            shop->Get<quimbor::Button>()->target = node;
        }
    }

    // Wider than habilitarInteracciones: it searches by tag, so it can also reach tagged nodes
    // other than the four shops, and it skips those without a button component.
    void habilitarBotones(bool habilitar) {
        for (const Ref<Node>& shop : Scene::FindAllWithTag("Button")) {
            if (const auto button = shop->Get<quimbor::Button>()) button->SetEnabled(habilitar);
        }
    }

    // This member hides the component type of the same name inside the class, which is why the
    // type is written quimbor::Button. The index starts at 1, while spriteName starts at 0.
    Ref<Node> Button(int i) const { return _escenaJuego->Child("button" + std::to_string(i)); }
    std::vector<Ref<Node>> Shops() const { return {_boton1, _boton2, _boton3, _boton4}; }

    Ref<Node> _escenaIntro, _escenaJuego, _listado;
    Ref<Node> _boton1, _boton3, _boton2, _boton4;
    Ref<Node> _quimbor;
    Ref<QuimborHeadFront> _mascot;
    Strings spriteName;
    // The shops take taps, from the end of their presentation until the right one is tapped.
    bool estadoPrevio = false;
};

QUIMBOR_COMPONENT(W03R02A00pincharCocina);
QUIMBOR_SLOT(W03R02A00, ResourcePathsW03R02A00);

}  // namespace
}  // namespace quimbor
