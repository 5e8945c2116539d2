/*
 * Plays a set of riddles, one per turn: the text is read with its letters coloured in time, the
 * question is asked, and only then can the figure be touched. A touch leads to Correct or
 * VerificarOtros, and a first miss goes through WatchButterfly back to the same riddle. `_state`
 * decides whether the colliders respond, `_progress` picks the riddle, and `_cRoutine` holds a
 * reading started by touching the text.
 */
#include "activity_frame/base_game_logic.h"
#include "engine/collision/collider.h"
#include "engine/tween/tween.h"
#include "karaoke/karaoke_station.h"

namespace quimbor {
namespace {

struct RPW01R03A03 : ResourcePathsActivity {
    struct Riddle {
        // The name of its node on the figure.
        std::string part;
        // `clip` names both the recording and its subtitle file; `praise` is said after a right
        // answer, and `answer` when the child is told.
        std::string clip, praise, answer;
    };

    RPW01R03A03() {
        SetOpening("adivina_buen_adivinador", "escucha_la_adivinanza",
                   "Escucha la adivinanza y toca la parte del cuerpo que corresponde.");
        backgroundColor = Color::Hex(0xBCDEB6);
        AddClips({{"queEs", "que_es"},
                  {"observaLaMariposa", "observa_la_mariposa_te_dara"},
                  {"mariposa", "mariposa"},
                  {"loLograste", "lo_lograste_eres_un_excelente"}});
        for (const Riddle& riddle : partesDelCuerpo) AddClipsByName({riddle.clip, riddle.praise, riddle.answer});
    }

    // Joined directly to a riddle's clip, so it needs its closing slash: the second riddle loads
    // "Subtitulos/World01/Road03/Activity03/02_son_cinco_palitos_en".
    std::string pathSubtitulos = "Subtitulos/World01/Road03/Activity03/";
    std::vector<Riddle> partesDelCuerpo{
        {"Ojos", "01_se_cierran_al_dormir", "muy_bien_son_los_ojos", "son_los_ojos"},
        {"Dedos", "02_son_cinco_palitos_en", "eso_es_son_los_dedos", "son_los_dedos"},
        {"Pies", "03_conmigo_nacieron_con", "eso_son_los_pies", "son_los_pies"},
        {"Orejas", "04_con_ella_escucho_a_todos", "genial_son_las_orejas", "son_las_orejas"},
    };
};

// Quimbor reads four riddles, and the child answers each by touching a part of the boy. After one miss a butterfly
// lands on the answer; after two it is told. Touching the text reads it again. The butterfly's flight for each part is
// in the scene, under "Flights": where it heads first, where it rests and where it leaves the screen.
class W01R03A03 : public GameLogic<RPW01R03A03> {
    using Riddle = RPW01R03A03::Riddle;

    Routine<> LoadGameObjectsScripts() override {
        _figure = node->Child("Nino");
        for (const Ref<Collider>& spot : _figure->GetAllInTree<Collider>()) {
            // The collider sits on a child of the part, so its parent is what gets reported; that
            // node's name is what OnPartPressed compares with the riddle.
            spot->onPress = [this, part = spot->node->Parent()] { OnPartPressed(part); };
        }
        _textCuerpo = node->Child("TextoCuerpo");
        _textCuerpo->Get<Collider>()->onPress = [this] { OnTextPressed(); };
        _riddle = _textCuerpo->Child("Texto")->Get<KaraokeStation>();
        _karaokeAS = node->Child("Audiosource/KaraokeAS")->Get<AudioSource>();
        _mariposa = _figure->Child("Mariposa");
        _mascot = node->Child("Quimbor")->Get<QuimborHeadFront>();
        _mascot->LoadBody("libro_adivina");
        co_await IBaseGameLogic::LoadGameObjectsScripts();
    }

    Routine<> StartActivity() override {
        _state = INTRO;
        _scoreScreen->perfectScore = Clips({"loLograste", "QuibToNextChallenge", "QuibPressFlashingArrow"});
        _scoreScreen->goodScore = Clips({"loLograste", "QuibToNextGame", "QuibPressFlashingArrow"});
        EnableInteractions(false);
        co_await IBaseGameLogic::StartActivity();
        co_await Say(_mascot, "QuibIntro", 1);
        co_await GiveInstruction();
        // Done before the first turn, because `_progress` indexes this same vector.
        Utils::ShuffleArray(Riddles());
        _progressLimit = std::ssize(Riddles());
        _textCuerpo->SetActive(true);
        NextTurn();
    }

    void EnableInteractions(bool enable) override {
        // Takes in the text's collider as well as the figure's, so neither responds in AUDIO_VO or
        // HINT.
        for (const Ref<Collider>& spot : node->GetAllInTree<Collider>()) spot->SetEnabled(enable && _state == GAME);
        IBaseGameLogic::EnableInteractions(enable);
    }

    // A right first answer is worth 4, and each miss costs 2.
    void NextTurn() override { NextBodyPart(); }

    void NextBodyPart() {
        BeginTurn(4, 2);
        // Any state but GAME keeps the colliders off, so the riddle can't be answered or restarted
        // during its first reading.
        _state = AUDIO_VO;
        StartRoutine(KaraokeBodyPart());
    }

    Routine<> KaraokeBodyPart() {
        co_await PlayKaraoke();
        CancelInstruction();
        co_await Seconds(0.5f);
        co_await Say(_mascot, "queEs");
        OpenTurn();
    }

    Routine<> PlayKaraoke() {
        // Awaited before the sound starts, since the colouring needs the text to be loaded.
        co_await _riddle->LoadSubtitle(Table().pathSubtitulos + Current().clip);
        _karaokeAS->clip = Clip(Current().clip);
        _mascot->PlayHappyTalk();
        co_await _riddle->StartSubtitlingPerCharacter(_karaokeAS, 0.8f);
        _mascot->PlayHappyShut();
        co_await Seconds(0.8f);
    }

    void StopKaraoke() {
        StopInstructionCoroutinesKaraokes();
        _riddle->UndoColoring();
        // A reading that is cut short never reaches the PlayHappyShut in PlayKaraoke, so the mouth
        // is closed here.
        _mascot->PlayHappyShut();
    }

    void OnTextPressed() {
        StopKaraoke();
        // Runs the reading alone, without "queEs" or OpenTurn, as the turn is already open.
        _cRoutine = StartRoutine(PlayKaraoke());
    }

    void OnPartPressed(Ref<Node> part) {
        // Shut before anything else, so that one touch gives one verdict.
        EnableInteractions(false);
        StopKaraoke();
        StartRoutine(part->name == Current().part ? Correct() : VerificarOtros());
    }

    Routine<> Correct() {
        co_await Right();
        co_await ShowPart(Current().praise);
        co_await NextOrFinish();
    }

    // Any part but the one asked for, the nose, the mouth and the hair among them.
    Routine<> VerificarOtros() {
        // While Miss grants another try, the butterfly gives the hint and reopens the turn;
        // otherwise the answer is told and the game moves on.
        if (co_await Miss(0.5f)) co_return co_await WatchButterfly();
        co_await ShowAnswer();
        co_await NextOrFinish();
    }

    // Passes on ShowPart's own routine, which takes the clip's name by value and so keeps a copy
    // while it waits.
    Routine<> ShowAnswer() override { return ShowPart(Current().answer); }

    // The answer is ringed while it is named.
    Routine<> ShowPart(std::string clip) {
        _figure->Child(Current().part)->Get<Renderer>()->visible = true;
        co_await Say(_mascot, clip, 1);
        HideBodyParts();
    }

    void HideBodyParts() {
        for (const Ref<Node>& part : _figure->Children()) {
            // TryGet, because not every child of the figure need have a renderer.
            if (const Ref<Renderer> ring = part->TryGet<Renderer>()) ring->visible = false;
        }
    }

    Routine<> WatchButterfly() {
        const Ref<Node> flight = node->Child("Flights")->Child(Current().part);
        // Keeps touches out until OpenTurn at the end of the flight.
        _state = HINT;
        Play("observaLaMariposa");
        _mariposa->SetXY(node->Child("Flights/Start")->Position());
        _mariposa->SetActive(true);
        // It changes course halfway.
        Fly(flight->Child("Detour"), 2);
        co_await Seconds(1);
        // Sent off 1 second into the 2-second flight to Detour, which is deliberately not awaited.
        Fly(flight->Child("Perch"), 2);
        // Covers the 2-second flight to Perch and leaves about 1 second at rest before "mariposa"
        // is said.
        co_await Seconds(3);
        co_await Say("mariposa");
        // This flight is awaited, or the butterfly would vanish before reaching the exit.
        co_await Fly(flight->Child("Exit"), 1);
        _mariposa->SetActive(false);
        co_await Say(_mascot, "queEs");
        OpenTurn();
    }

    Tween Fly(Ref<Node> place, float seconds) {
        // Only x and y are given as the target, at a steady speed.
        return Tween::MoveTo(_mariposa, Vec2(place->Position()), {.time = seconds, .ease = Ease::Linear});
    }

    std::vector<Riddle>& Riddles() const { return Table().partesDelCuerpo; }
    // Throws if `_progress` is past the last riddle, so it is for use during a turn.
    const Riddle& Current() const { return Riddles().at(_progress); }

    Ref<Node> _figure, _textCuerpo, _mariposa;
    Ref<KaraokeStation> _riddle;
    Ref<AudioSource> _karaokeAS;
    Ref<QuimborHeadFront> _mascot;
};

QUIMBOR_COMPONENT(W01R03A03);
QUIMBOR_SLOT(W01R03A03, RPW01R03A03);

}  // namespace
}  // namespace quimbor
