/*
 * Runs a picture quiz in which a table of analogies supplies the pictures, the answer and the help
 * clips, and the script plays one area prefab per turn. A turn builds its area, slides it in,
 * reads the phrase and the words, and then opens for taps. Taps arrive as messages, close the turn
 * and start a routine that either opens it again or moves on to the next area. A picture's sprite
 * name ties everything together: it is the clip key, the source of the caption and the value
 * compared with the answer. The phrase, picture and caption helpers all look inside the current
 * area, so they may be called only while one exists.
 */
#include "activity_frame/attention.h"
#include "activity_frame/base_game_logic.h"
#include "core/components/game_object_table.h"
#include "core/utils/collections.h"
#include "engine/audio/audio_source.h"
#include "engine/input/button.h"
#include "engine/render/sprite.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "engine/text/rich_text.h"
#include "engine/tween/tween.h"
#include "karaoke/karaoke_station.h"

namespace quimbor {
namespace {

struct ResourcePathsW03R02A03 : ResourcePathsActivity {
    // A picture name is also its sprite name and its key among the word clips, so one spelling
    // must serve all three. The values in `errors` are keys of `errores`, not file names.
    struct Analogy {
        // The pictures in listing order, the right one, and the help for each wrong one.
        Strings pictures;
        std::string right;
        StringMap errors;
    };

    ResourcePathsW03R02A03() {
        SetOpening("audiointro", "instruccion", "Presiona el dibujo que completa la frase.");
        backgroundColor = Color{0.9686275f, 0.7215686f, 0.4470589f, 1};
        // Members with initializers are filled before this body runs, so the tables declared
        // further down can be read here. For n = 3 the keys "Ejercicio3" and "Acierto3" get the
        // files "ejercicio3" and "ejercicio3R".
        for (int n = 1; n <= std::ssize(analogias); ++n) {
            clips[Ejercicio(n)] = audiosPath + "ejercicio" + std::to_string(n);
            clips[Acierto(n)] = audiosPath + "ejercicio" + std::to_string(n) + "R";
        }
        // Keys and files are kept apart because they can differ: the picture "cebollas" is spoken
        // by the file "cebolla".
        for (const auto& [key, file] : alternativas) clips[key] = audiosPath + file;
        for (const auto& [key, file] : errores) clips[key] = audiosPath + file;
        clips["fin1"] = audiosPath + "audiofinal_1";
        clips["fin2"] = audiosPath + "audiofinal_2";
    }

    static std::string Ejercicio(int n) { return "Ejercicio" + std::to_string(n); }
    static std::string Acierto(int n) { return "Acierto" + std::to_string(n); }
    std::string AreaDeJuego(int n) const { return prefabPath + "AreaDeJuego_" + std::to_string(n); }

    // The word clips by picture name, and their file names.
    StringMap alternativas{
        {"colador", "colador"},     {"batidora", "batidora"}, {"tenedor", "tenedor"},   {"tallarines", "tallarines"},
        {"leche", "leche"},         {"arroz", "arroz"},       {"naranjas", "naranjas"}, {"papas", "papas"},
        {"arvejas", "arvejas"},     {"cebollas", "cebolla"},  {"frutas", "fruta"},      {"miel", "miel"},
        {"azucar", "azucar"},       {"sal", "sal"},           {"vaso", "vaso"},         {"cuchillo", "cuchillo"},
        {"uslero", "uslero"},       {"tenaza", "tenaza"},     {"cuchara", "cuchara"},   {"olla", "olla"},
        {"pimentero", "pimentero"}, {"salero", "salero"},     {"rayador", "rayador"},
    };
    // Two wrong pictures may share one help clip, as both do for "tenedor", or have one each, as
    // "tallarines" and "arroz" do for "leche".
    StringMap errores{
        {"errorTenedor", "error1_ejer1"},   {"errorRayador", "error1_ejer2"},  {"errorLeche", "error1_ejer3"},
        {"errorLeche_2", "error1_ejer3_2"}, {"errorFruta", "error1_ejer4"},    {"errorFruta_2", "error1_ejer4_2"},
        {"errorMiel", "error1_ejer5"},      {"errorMiel_2", "error1_ejer5_2"}, {"errorVaso", "error1_ejer6"},
        {"errorCuchara", "error1_ejer7"},   {"errorNaranjas", "error1_ejer8"}, {"errorNaranjas_2", "error1_ejer8_2"},
    };
    // By analogy number, from 1.
    std::vector<Analogy> analogias{
        {{"colador", "batidora", "tenedor"}, "tenedor", {{"colador", "errorTenedor"}, {"batidora", "errorTenedor"}}},
        {{"pimentero", "salero", "rayador"}, "rayador", {{"pimentero", "errorRayador"}, {"salero", "errorRayador"}}},
        {{"tallarines", "leche", "arroz"}, "leche", {{"tallarines", "errorLeche"}, {"arroz", "errorLeche_2"}}},
        {{"papas", "cebollas", "frutas"}, "frutas", {{"papas", "errorFruta"}, {"cebollas", "errorFruta_2"}}},
        {{"miel", "azucar", "sal"}, "miel", {{"azucar", "errorMiel"}, {"sal", "errorMiel_2"}}},
        {{"vaso", "cuchillo", "uslero"}, "vaso", {{"cuchillo", "errorVaso"}, {"uslero", "errorVaso"}}},
        {{"tenaza", "cuchara", "olla"}, "cuchara", {{"tenaza", "errorCuchara"}, {"olla", "errorCuchara"}}},
        {{"naranjas", "papas", "arvejas"}, "naranjas", {{"arvejas", "errorNaranjas"}, {"papas", "errorNaranjas_2"}}},
    };
    // How a caption writes a picture's name, where that is not the name with a capital.
    StringMap captions{{"azucar", "Azúcar"}, {"rayador", "Rallador"}};
};

// Eight kitchen analogies, one area each: Quimbor reads a phrase whose last word is missing, then says the three words
// under its pictures, and the child taps the picture that completes it. After a first miss he tells why that one does
// not fit; after a second the right picture pulses and the next area comes. Tapping the phrase or a caption reads it
// again.
class W03R02A03Script : public GameLogic<ResourcePathsW03R02A03> {
    using Analogy = ResourcePathsW03R02A03::Analogy;

    void Declare(Schema& schema) override {
        GameLogic::Declare(schema);
        // Nothing in this class calls these two handlers directly; they are reached by message
        // name, so the strings must match what the senders use.
        schema.Message("Validar", &W03R02A03Script::Validar);
        schema.Message("PlayBtnSonido", &W03R02A03Script::PlayBtnSonido);
    }

    Routine<> LoadGameObjectsScripts() override {
        // Areas are numbered from 1, and their count becomes the number of turns. A new analogy
        // therefore needs its own area prefab, and the range in Current() has to grow with it.
        for (int n = 1; n <= std::ssize(Table().analogias); ++n) ListEjercicios.push_back(Table().AreaDeJuego(n));
        _escenaInicio = node->Child("SceneGroup");
        _audio = node->Child("Voz")->Get<AudioSource>();
        _progressLimit = std::ssize(ListEjercicios);
        co_await IBaseGameLogic::LoadGameObjectsScripts();
    }

    Routine<> StartActivity() override {
        _state = INTRO;
        EnableInteractions(false);
        co_await IBaseGameLogic::StartActivity();
        _quimbor = node->Child("Quimborn")->Get<QuimborHeadFront>();
        _quimbor->LoadBody("cocinero");
        _quimbor->LoadHat("GorroCocina");
        co_await Seconds(0.2f);
        co_await Say(_quimbor, "QuibIntro");
        _quimbor->PlayHappyTalk();
        co_await GiveInstruction();
        _quimbor->PlayHappyShut();
        co_await Seconds(0.5f);
        _menuBar->ShowInstructions(false);
        // Only the order of the areas is shuffled. Each area carries the number of its own
        // analogy, so phrase, pictures and clips still belong together. This must come before the
        // first turn, which already indexes the list.
        ListEjercicios = Utils::ShuffleList(ListEjercicios);
        NextTurn();
    }

    void NextTurn() override {
        BeginTurn();
        StartRoutine(IniciarJuego());
    }

    Routine<> IniciarJuego() {
        _areaJuego = Instantiate(ListEjercicios.at(_progress), node);
        Asignartarget();
        // The buttons stay off while the area slides in and the phrase is read; Continuacion opens
        // the turn.
        HabilitarInteraccion(false);
        // Read this before Alternativas(), because Current() picks the analogy by this number.
        _puestoAsignado = _areaJuego->Get<GameObjectTable>()->puesto;
        Alternativas();
        const Vec3 at = _areaJuego->Position();
        // The area starts 1400 to the right of its place and ends at x = 0, keeping its own
        // height. The mascot's move is not awaited, so both two-second slides run together.
        _areaJuego->SetPosition({at.x + 1400, at.y, at.z});
        Tween::MoveTo(_quimbor->node, {520, -260}, {.time = 2});
        co_await Tween::MoveTo(_areaJuego, {0, at.y}, {.time = 2});
        co_await PlayKaraokeOracion(0.5f);
    }

    const Analogy& Current() const {
        // The table counts from 0 and the areas from 1: area 3 reads entry 2, whose answer is
        // "leche". A number outside 1 to 7 falls to the eighth entry.
        const int n = _puestoAsignado >= 1 && _puestoAsignado <= 7 ? _puestoAsignado : 8;
        return Table().analogias.at(n - 1);
    }

    void Alternativas() {
        // A copy is shuffled, so the table keeps its order. The answer is held by name and stays
        // valid wherever its picture lands.
        AlternativaSprite = Utils::ShuffleList(Strings(Current().pictures));
        SpriteCorrecto = Current().right;
        AsignarSprite();
    }

    void AsignarSprite() {
        for (int k = 1; k <= 3; ++k) {
            const std::string& name = AlternativaSprite.at(k - 1);
            Picture(k)->Get<Sprite>()->SetSprite(name);
            const auto caption = Table().captions.find(name);
            std::string shown = caption != Table().captions.end() ? caption->second : name;
            // Only the first letter is raised, so "leche" becomes "Leche". A word that also needs
            // an accent or another spelling must be listed in `captions`, as "azucar" is for
            // "Azúcar".
            if (caption == Table().captions.end()) shown[0] = static_cast<char>(std::toupper(shown[0]));
            Caption(k)->Get<RichText>()->text = shown;
        }
    }

    // The phrase, read with its words lit as they are said; then the three words.
    Routine<> PlayKaraokeOracion(float time) {
        // This is also the way back from a tap on the phrase, so a replay says the three words
        // again before the turn reopens.
        HabilitarInteraccion(false);
        // Kept in a member because Correcto later clears the phrase's last characters through it.
        karaokeStation = Phrase()->Get<KaraokeStation>();
        co_await karaokeStation->LoadSubtitle();
        co_await Seconds(time);
        _audio->clip = Clip(ResourcePathsW03R02A03::Ejercicio(_puestoAsignado));
        _quimbor->PlayHappyTalk();
        co_await karaokeStation->StartSubtitlingPerCharacter(_audio, 0.5f);
        _quimbor->PlayHappyShut();
        karaokeStation->UndoColoring();
        co_await Continuacion();
    }

    Routine<> Continuacion() {
        for (int k = 1; k <= 3; ++k) {
            // The pulse is not awaited, so it runs while the word is spoken. The result of Play is
            // used as seconds: 0.8 would give a wait of 1.3 before the next word.
            StartRoutine(PulseTimes(Picture(k), 1, {.scale = Vec2{1.2f}, .half = 0.35f}));
            co_await Seconds(Play(AlternativaSprite.at(k - 1)) + 0.5f);
        }
        OpenTurn();
    }

    void EnableInteractions(bool enable) override {
        // Outside the GAME state the area's buttons stay off even when enabling is asked for,
        // while the base still receives the request unchanged.
        HabilitarInteraccion(enable && _state == GAME);
        IBaseGameLogic::EnableInteractions(enable);
    }

    void HabilitarInteraccion(bool habilitar) {
        estadoPrevio = habilitar;
        // There is no area before the first turn or between two areas.
        if (!_areaJuego) return;
        for (const Ref<Button>& button : _areaJuego->GetAllInTree<Button>()) button->SetEnabled(habilitar);
    }

    // Every button of the area speaks to the activity, a caption on behalf of its picture.
    void Asignartarget() {
        for (const Ref<Button>& button : _areaJuego->GetAllInTree<Button>()) button->target = node;
        // A caption tap then arrives with the picture as its node, which is what PlayKaraoke
        // compares and whose sprite name it reads.
        for (int k = 1; k <= 3; ++k) Caption(k)->Get<Button>()->origin = Picture(k);
    }

    void PlayBtnSonido(Ref<Node> game) {
        // The turn closes before the routine starts, and both routines end by opening it again.
        CloseTurn();
        StartRoutine(game->name == "txt" ? PlayKaraokeOracion(tiempoAudioKaraoke)
                                         : PlayKaraoke(tiempoAudioKaraoke, game));
    }

    Routine<> PlayKaraoke(float time, Ref<Node> game) {
        for (int k = 1; k <= 3; ++k) {
            // `game` must be one of the three pictures, since only a match selects the caption to
            // light up.
            if (Picture(k) == game) karaoke = Caption(k)->Get<KaraokeStationMini>();
        }
        co_await Seconds(time);
        _audio->clip = Clip(game->Get<Sprite>()->Name());
        co_await karaoke->StartSubtitlingPerCharacter(_audio);
        co_await Seconds(1);
        karaoke->UndoColoring();
        OpenTurn();
    }

    void Validar(Ref<Node> game) {
        CloseTurn();
        // Names are compared, not slots, because the pictures are shuffled for each area.
        const bool right = game->Get<Sprite>()->Name() == SpriteCorrecto;
        StartRoutine(right ? Correcto(game) : Error(game));
    }

    Routine<> Correcto(Ref<Node> game) {
        const Ref<RichText> text = Phrase()->Get<RichText>();
        // The phrase's last three characters hold the place of the missing word. With 20
        // characters, 19, 18 and 17 are made transparent, so a phrase needs at least three.
        const int last = text->CharacterCount() - 1;
        for (int i = last; i > last - 3; --i) karaokeStation->TransparentarCaracterEn(i);
        game->tag = "correcto";
        const RoutineHandle pulse = StartRoutine(PulseTimes(game, 3, {.scale = Vec2{0.9f}, .half = 0.35f}));
        co_await Right();
        co_await Praise();
        // The pulse started above must end before the picture is switched off below.
        co_await WhenAll({pulse});
        const Ref<Node> gap = Phrase()->Child("obj_00");
        gap->Get<Sprite>()->SetSprite(game->Get<Sprite>()->Name());
        // This is the middle of the three cleared characters. If they span x 100–110, 110–120 and
        // 120–130, the last one's left edge, 120, and the first one's right edge, 110, average to
        // 115.
        gap->SetXY(Vec2(text->CharacterRect(last).min + text->CharacterRect(last - 2).max) / 2.0f);
        gap->Get<Renderer>()->visible = true;
        game->SetActive(false);
        co_await Say(_quimbor, ResourcePathsW03R02A03::Acierto(_puestoAsignado), 2);
        co_await NextArea();
    }

    Routine<> Error(Ref<Node> game) {
        if (co_await Miss()) {
            // For "leche", a tap on "arroz" finds "errorLeche_2". A name with no entry simply
            // reopens the turn without spoken help.
            const auto help = Current().errors.find(game->Get<Sprite>()->Name());
            if (help != Current().errors.end()) co_await Say(_quimbor, help->second);
            co_return OpenTurn();
        }
        co_await ShowAnswer();
        co_await NextArea();
    }

    Routine<> ShowAnswer() override {
        for (int k = 1; k <= 3; ++k) {
            // The names within an analogy differ, so exactly one picture pulses.
            if (Picture(k)->Get<Sprite>()->Name() == SpriteCorrecto) {
                co_await PulseTimes(Picture(k), 3, {.scale = Vec2{0.9f}, .half = 0.35f});
            }
        }
        co_await Seconds(0.5f);
    }

    Routine<> NextArea() {
        // The member is emptied as the area is destroyed, so a call to HabilitarInteraccion before
        // the next area exists returns early instead of walking a destroyed tree.
        Destroy(std::exchange(_areaJuego, nullptr));
        co_await Seconds(0.2f);
        if (LastTurn()) Destroy(_escenaInicio);
        co_await NextOrFinish();
    }

    // These helpers depend on the prefab's layout: the first child leads to the phrase, and the
    // second holds obj_1 to obj_3, each with its own txt_ child. `k` runs from 1 to 3.
    Ref<Node> Phrase() const { return _areaJuego->Child(0)->Child(0); }
    Ref<Node> Picture(int k) const { return _areaJuego->Child(1)->Child("obj_" + std::to_string(k)); }
    Ref<Node> Caption(int k) const { return Picture(k)->Child("txt_" + std::to_string(k)); }

    std::string SpriteCorrecto;
    int _puestoAsignado = 0;
    Ref<QuimborHeadFront> _quimbor;
    Ref<Node> _areaJuego, _escenaInicio;
    Ref<AudioSource> _audio;
    Strings ListEjercicios;
    // Slot k shows entry k - 1; Continuacion relies on this to say each word under its own
    // picture.
    Strings AlternativaSprite;
    bool estadoPrevio = false;
    float tiempoAudioKaraoke = 0.2f;
    Ref<KaraokeStationMini> karaoke;
    Ref<KaraokeStation> karaokeStation;
};

QUIMBOR_COMPONENT(W03R02A03Script);
QUIMBOR_SLOT(W03R02A03, ResourcePathsW03R02A03);

}  // namespace
}  // namespace quimbor
