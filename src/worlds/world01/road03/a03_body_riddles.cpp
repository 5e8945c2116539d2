#include "activity_frame/base_game_logic.h"
#include "engine/collision/collider.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "karaoke/karaoke_station.h"

namespace quimbor {
namespace {

struct RPW01R03A03 : ResourcePathsActivity {
    struct Riddle {
        // The name of its node on the figure.
        std::string part;
        std::string clip, praise, answer;
        // The butterfly's flight, from the figure's origin: where it heads first, where it rests, how high it leaves.
        Vec2 detour, perch;
        float exitHeight;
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

    std::string pathSubtitulos = "Subtitulos/World01/Road03/Activity03/";
    std::vector<Riddle> partesDelCuerpo{
        {"Ojos", "01_se_cierran_al_dormir", "muy_bien_son_los_ojos", "son_los_ojos", {-100, -120}, {-240, 217}, 107},
        {"Dedos", "02_son_cinco_palitos_en", "eso_es_son_los_dedos", "son_los_dedos", {-80, 320}, {-75, 171}, -20},
        {"Pies", "03_conmigo_nacieron_con", "eso_son_los_pies", "son_los_pies", {-80, 120}, {152, -44}, -177},
        {"Orejas",
         "04_con_ella_escucho_a_todos",
         "genial_son_las_orejas",
         "son_las_orejas",
         {-80, 320},
         {-184, 221},
         127},
    };
};

// Quimbor reads four riddles, and the child answers each by touching a part of the boy. After one miss a butterfly
// lands on the answer; after two it is told. Touching the text reads it again.
class W01R03A03 : public GameLogic<RPW01R03A03> {
    using Riddle = RPW01R03A03::Riddle;

    Routine<> LoadGameObjectsScripts() override {
        _figure = node->Child("Nino");
        for (const Ref<Collider>& spot : _figure->GetAllInTree<Collider>()) {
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
        Utils::ShuffleArray(Riddles());
        _progressLimit = std::ssize(Riddles());
        _minusPoints = 2;
        _textCuerpo->SetActive(true);
        co_await NextBodyPart();
    }

    void EnableInteractions(bool enable) override {
        for (const Ref<Collider>& spot : node->GetAllInTree<Collider>()) spot->SetEnabled(enable && _state == GAME);
        IBaseGameLogic::EnableInteractions(enable);
    }

    Routine<> NextBodyPart() {
        if (_progress >= _progressLimit) co_return Finish();
        _state = AUDIO_VO;
        _posiblePoints = 4;
        co_await PlayKaraoke();
        CancelInstruction();
        co_await Seconds(0.5f);
        co_await Say(_mascot, "queEs");
        OpenTurn();
    }

    Routine<> PlayKaraoke() {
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
        _mascot->PlayHappyShut();
    }

    void OnTextPressed() {
        StopKaraoke();
        _cRoutine = StartRoutine(PlayKaraoke());
    }

    void OnPartPressed(Ref<Node> part) {
        EnableInteractions(false);
        StopKaraoke();
        if (part->name == Current().part) {
            StartRoutine(Correct());
        } else {
            _posiblePoints -= _minusPoints;
            StartRoutine(_posiblePoints > 0 ? WatchButterfly() : Incorrect());
        }
    }

    Routine<> Correct() {
        _state = CORRECT;
        _score += _posiblePoints;
        co_await Reward();
        co_await ShowPart(Current().praise);
    }

    Routine<> Incorrect() {
        _state = ERROR;
        co_await Seconds(PlaySFXBad() + 0.5f);
        co_await ShowPart(Current().answer);
    }

    // The answer is ringed while it is named, and the next riddle follows.
    Routine<> ShowPart(std::string clip) {
        const Ref<Renderer> ring = _figure->Child(Current().part)->Get<Renderer>();
        ring->visible = true;
        co_await Say(_mascot, clip, 1);
        ring->visible = false;
        ++_progress;
        co_await NextBodyPart();
    }

    Routine<> WatchButterfly() {
        constexpr float kOutOfSight = 100;
        const Rect view = Camera::Main()->View();
        const Vec2 origin = _figure->Position();

        _state = HINT;
        co_await Seconds(PlaySFXBad() + 0.5f);
        Play("observaLaMariposa");
        _mariposa->SetXY({view.max.x + kOutOfSight, 0});
        _mariposa->SetActive(true);
        // It changes course halfway.
        Fly(origin + Current().detour, 2);
        co_await Seconds(1);
        Fly(origin + Current().perch, 2);
        co_await Seconds(3);
        co_await Say("mariposa");
        co_await Fly({view.min.x - kOutOfSight, origin.y + Current().exitHeight}, 1);
        _mariposa->SetActive(false);
        co_await Say(_mascot, "queEs");
        OpenTurn();
    }

    Tween Fly(Vec2 place, float seconds) {
        return Tween::MoveTo(_mariposa, place, {.time = seconds, .ease = Ease::Linear});
    }

    std::vector<Riddle>& Riddles() const { return Table().partesDelCuerpo; }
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
