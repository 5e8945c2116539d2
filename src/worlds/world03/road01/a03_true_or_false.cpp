#include "activity_frame/base_game_logic.h"
#include "core/utils/collections.h"
#include "engine/collision/collider.h"
#include "engine/input/button.h"
#include "karaoke/karaoke_station.h"

namespace quimbor {
namespace {

constexpr int kStatements = 13;

struct ResourcePathsW03R01A03 : ResourcePathsActivity {
    ResourcePathsW03R01A03() {
        SetOpening("audiointro", "instruccion",
                   "Si la oración es verdadera, presiona la V, y si es falsa presiona la F.");
        for (int n = 1; n <= kStatements; ++n) {
            const std::string number = std::to_string(n);
            Ejercicio.push_back(audiosPath + "audiojuego" + number);
            ErrorJuego.push_back(audiosPath + "juegoerror" + number);
            AddClips({{"audiojuego" + number, "audiojuego" + number}, {"juegoerror" + number, "juegoerror" + number}});
        }
        // Loaded with the others, though the score screen says the ending.
        AddClipsByName({"audiofin", "textofin"});
    }

    // The reading of each statement, and what is explained after a wrong answer to it.
    Strings Ejercicio, ErrorJuego;
    std::string AudioFin = audiosPath + "audiofin", texto = audiosPath + "textofin";
};

// Statements about the hen's tale, true or false; the child presses V or F once for each.
struct Statement {
    std::string sentence, answer;
};

const std::map<int, Statement> TxtPreguntas = {
    {1, {"Las plantas necesitan agua para crecer.", "verdadero"}},
    {2, {"Las plantas necesitan luz para crecer.", "verdadero"}},
    {3, {"En el establo vivían los caballos.", "verdadero"}},
    {4, {"Los pollitos pusieron la mesa.", "verdadero"}},
    {5, {"La gallinita cocinó un rico pan.", "verdadero"}},
    {6, {"La gallina se comió el grano.", "falso"}},
    {7, {"En el gallinero viven las gallinas.", "verdadero"}},
    {8, {"El perro ayudó a la gallina.", "falso"}},
    {9, {"Los animales quisieron comer el pan.", "verdadero"}},
    {10, {"Los granjeros hicieron el pan.", "falso"}},
    {11, {"Los granjeros se comieron el pan.", "falso"}},
    {12, {"La gallinita se llamaba Susanita.", "falso"}},
    {13, {"La gallinita era muy trabajadora.", "verdadero"}},
};

// Quimbor, dressed as a farmer, asks about the tale. Each of eight statements, drawn from thirteen, is read with its
// words lit up; the child presses V if it is true and F if it is false, and hears why after a wrong answer. Each
// statement is answered once: a right answer earns 2.
class W03R01A03Script : public GameLogic<ResourcePathsW03R01A03> {
public:
    void Declare(Schema& schema) override {
        IBaseGameLogic::Declare(schema);
        schema.Message("Validar", &W03R01A03Script::Validar);
        schema.Message("PlayAudio", &W03R01A03Script::PlayAudio);
    }

    // Whether V, F and the statement line take presses.
    bool AnswersOpen() const { return _answersOpen; }
    int CurrentStatement() const { return _juegoActual; }

private:
    static constexpr int kExercises = 8;

    Routine<> LoadGameObjectsScripts() override {
        for (const auto& [n, statement] : TxtPreguntas) {
            Juegos.push_back(n);
            respuestas[n] = statement.answer;
            listaSubs[n] = "Subtitulos/World03/Road01/Activity03/audioJuego" + std::to_string(n);
        }
        _areaJuego = node->Child("AreaJuego");
        _goVerdadero = _areaJuego->Child("verdadero");
        _goFalso = _areaJuego->Child("falso");
        _txtPregunta = _areaJuego->Child("txtPregunta");
        karaokeStation = _txtPregunta->Child("Texto")->Get<KaraokeStation>();
        // The play area waits off screen, and takes no answer until the first statement has been read.
        HabilitarInteraccion(false);
        co_await IBaseGameLogic::LoadGameObjectsScripts();
    }

    Routine<> LoadMedia() override {
        co_await IBaseGameLogic::LoadMedia();
        for (int n = 1; n <= kStatements; ++n) {
            AudioPreguntas[n] = Clip("audiojuego" + std::to_string(n));
            AudioRespuestas[n] = Clip("juegoerror" + std::to_string(n));
        }
    }

    Routine<> StartActivity() override {
        _state = INTRO;
        _progressLimit = kExercises;
        EnableInteractions(false);
        _quimbor = Instantiate("Prefabs/Quimbor/General/QuimborFront", node);
        _quimbor->name = "Quimborn";
        _quimbor->SetPosition({0, -181, 0});
        const Ref<QuimborHeadFront> mascot = _quimbor->Get<QuimborHeadFront>();
        co_await Until([mascot] { return mascot->Ready(); });
        mascot->LoadBody("granjero");
        co_await IBaseGameLogic::StartActivity();

        co_await Say(mascot, "QuibIntro", 0.5f);
        StartRoutine(GiveInstruction());
        co_await Seconds(1.5f);
        mascot->PlayHappyTalk();
        co_await Until([this] { return _menuBar->Open(); });
        co_await Silence();
        mascot->PlayHappyShut();
        CancelInstruction();
        co_await Seconds(3);

        _areaJuego->SetPosition(Vec3(0));
        Destroy(_quimbor);
        NextTurn();
    }

    // An exercise: the next statement, drawn from those not yet asked.
    void NextTurn() override { StartRoutine(ComenzarJuego()); }

    Routine<> ComenzarJuego() {
        EnableInteractions(false);
        BeginTurn(2, 2);
        if (_juegoActual != 0) std::erase(Juegos, _juegoActual);
        Juegos = Utils::ShuffleList(Juegos);
        _juegoActual = Juegos.front();
        co_await karaokeStation->LoadSubtitle(listaSubs.at(_juegoActual));
        _cRoutine = StartRoutine(PlayKaraokeOracion());
    }

    Routine<> PlayKaraokeOracion() {
        _state = AUDIO_VO;
        HabilitarInteraccion(false);
        EnableInteractions(false);
        karaokeStation->karaokeColor = colors::kRed;
        _audSour->clip = AudioPreguntas.at(_juegoActual);
        co_await karaokeStation->StartSubtitlingPerCharacter(_audSour);
        co_await Seconds(1);
        karaokeStation->UndoColoring();
        HabilitarInteraccion(true);
        OpenTurn();
        EnableButtons(true);
    }

    // A tap on the statement reads it again from its start.
    void PlayAudio() {
        if (!_answersOpen) return;
        CancelInstruction();
        HabilitarInteraccion(false);
        _cRoutine.Stop();
        karaokeStation->UndoColoring();
        _cRoutine = StartRoutine(PlayKaraokeOracion());
    }

    void HabilitarInteraccion(bool enable) {
        _answersOpen = enable;
        for (const Ref<Node>& control : {_goVerdadero, _goFalso, _txtPregunta}) {
            control->Get<Button>()->SetEnabled(enable);
        }
        _txtPregunta->Get<Collider>()->SetEnabled(enable);
    }

    // The pressed answer is named "verdadero" or "falso". Once pressed, the statement takes no other answer.
    void Validar(Ref<Node> answer) {
        if (!_answersOpen) return;
        HabilitarInteraccion(false);
        CloseTurn();
        EnableButtons(false);
        StartRoutine(answer->name == respuestas.at(_juegoActual) ? Correcto() : Error());
    }

    Routine<> Correcto() {
        co_await Right();
        co_await Praise();
        co_await SiguienteEjercicio();
    }

    // There is no second try: the explanation, and the next statement.
    Routine<> Error() {
        co_await Miss();
        co_await StartClip(AudioRespuestas.at(_juegoActual)).Ended();
        co_await SiguienteEjercicio();
    }

    Routine<> SiguienteEjercicio() {
        if (LastTurn()) _areaJuego->SetActive(false);
        co_await NextOrFinish();
    }

    // The dialog holds the activity still; on cancel the answers are as they were when it opened.
    void OnHomeButton() override {
        _answersBeforeDialog = _answersOpen;
        HabilitarInteraccion(false);
        IBaseGameLogic::OnHomeButton();
    }

    void OnCancelExitButton() override {
        IBaseGameLogic::OnCancelExitButton();
        HabilitarInteraccion(_answersBeforeDialog);
    }

    int _juegoActual = 0;
    std::vector<int> Juegos;
    std::map<int, std::string> respuestas, listaSubs;
    std::map<int, AudioClipRef> AudioPreguntas, AudioRespuestas;
    Ref<Node> _quimbor, _areaJuego, _goVerdadero, _goFalso, _txtPregunta;
    Ref<KaraokeStation> karaokeStation;
    bool _answersOpen = false, _answersBeforeDialog = false;
};

QUIMBOR_COMPONENT(W03R01A03Script);
QUIMBOR_SLOT(W03R01A03, ResourcePathsW03R01A03);

}  // namespace
}  // namespace quimbor
