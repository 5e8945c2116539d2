/*
 * Runs a guessing game of eight turns, in which a spoken description is matched to a figure on the
 * screen. Inicio picks a guest and ReadDescription speaks and opens the taps; Update passes a tap
 * to Validar, which starts Correcto or Error. Both paths reach React for the guest's own line and
 * then Siguiente, which starts the next turn or ends the game. One index ties together the guest's
 * table entry, clips and highlight, while canInteract keeps taps out between questions.
 */
#include "activity_frame/base_game_logic.h"
#include "core/utils/collections.h"
#include "core/utils/objects.h"
#include "engine/collision/physics.h"
#include "engine/input/input.h"
#include "engine/render/animation.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "login/admin_sesion_kvt.h"

namespace quimbor {
namespace {

// This number sizes the guest table, the clip loops, the highlights and the game's length. The
// pointer arrays in the resource table must grow with it, and a missing guest entry would leave a
// null name, from which no std::string can be built.
constexpr int kExercises = 8;

// The party guests of the tie tale, by the object names of their figures, each with what describes it.
struct Character {
    // The name does two jobs: it is compared with the tapped node's name, and it begins the keys
    // of the guest's clips.
    const char* name;
    const char* description;
};
// The order matters: entry 0 goes with the first description, explanation and praise clips and
// with the highlight "Destacado_1". kDancer and kPhotographer are positions in this list too.
constexpr Character kCharacters[kExercises] = {
    {"fiestero", "Era el más bailarín de todos."},
    {"corbata_diferente", "Tenía un moño en la corbata."},
    {"corbata_larga", "La corbata le llegaba hasta la rodilla."},
    {"colorado", "Era muy grandote y siempre estaba colorado."},
    {"lentes", "Usaba anteojos negros y parecía el malo de una película."},
    {"ordenadita", "Era muy ordenadita y tenía un moño en la cabeza."},
    {"pantalon", "Los pantalones siempre se le estaban cayendo."},
    {"fotos", "Tomaba fotos muy divertidas."},
};
// The dancer's right answer and explanation come with his music, the photographer's with a flash.
constexpr int kDancer = 0, kPhotographer = 7;

struct ResourcePathsW04R01A01 : ResourcePathsActivity {
    ResourcePathsW04R01A01() {
        SetOpening("instruccion_presiona_personaje", "instruccion_presiona_personaje",
                   "Presiona el personaje que corresponde a la descripción.");
        // The fields below are initialized before this body runs, though they are declared after
        // it, so the pointers already lead to finished paths. For the same reason, changing
        // audiosPath in this body would not alter them.
        const std::string* descriptions[] = {&texto1, &texto2, &texto3, &texto4, &texto5, &texto6, &texto7, &texto8};
        const std::string* explanations[] = {&Error_0, &Error_1, &Error_2, &Error_3,
                                             &Error_4, &Error_5, &Error_6, &Error_7};
        const std::string* praises[] = {&Correcto_0, &Correcto_1, &Correcto_2, &Correcto_3,
                                        &Correcto_4, &Correcto_5, &Correcto_6, &Correcto_7};
        // Guest 4, "lentes", gets "lentes_T" from texto5, which is instruccionEjer4, then
        // "lentes_E" from Error_4 and "lentes_C" from Correcto_4. The texto fields count from 1,
        // the others from 0.
        for (int i = 0; i < kExercises; ++i) {
            const std::string name = kCharacters[i].name;
            clips[name + "_T"] = *descriptions[i];
            clips[name + "_E"] = *explanations[i];
            clips[name + "_C"] = *praises[i];
        }
        clips["intentalo_nuevo"] = intentalo_nuevo;
        clips["flash"] = flash;
        clips["musica"] = musica;
        clips["outro"] = outro;
        const std::string* lines[] = {&cutOutro1, &cutOutro2, &cutOutro3, &cutOutro4, &cutOutro5, &cutOutro6};
        // The keys run from cutOutro1 to cutOutro6, the same names QuibOutro builds when it plays
        // them.
        for (int i = 0; i < 6; ++i) clips["cutOutro" + std::to_string(i + 1)] = *lines[i];
    }

    std::string texto1 = audiosPath + "instruccionEjer0";
    std::string texto2 = audiosPath + "instruccionEjer1";
    std::string texto3 = audiosPath + "instruccionEjer2";
    std::string texto4 = audiosPath + "instruccionEjer3";
    std::string texto5 = audiosPath + "instruccionEjer4";
    std::string texto6 = audiosPath + "instruccionEjer5";
    std::string texto7 = audiosPath + "instruccionEjer6";
    std::string texto8 = audiosPath + "instruccionEjer7";
    // Loaded with the rest; the general "try again" is the one said.
    std::string intentalo_nuevo = audiosPath + "intentalo_de_nuevo";
    std::string Error_0 = audiosPath + "respuestaError_0";
    std::string Error_1 = audiosPath + "respuestaError_1";
    std::string Error_2 = audiosPath + "respuestaError_2";
    std::string Error_3 = audiosPath + "respuestaError_3";
    std::string Error_4 = audiosPath + "respuestaError_4";
    std::string Error_5 = audiosPath + "respuestaError_5";
    std::string Error_6 = audiosPath + "respuestaError_6";
    std::string Error_7 = audiosPath + "respuestaError_7";
    std::string Correcto_0 = audiosPath + "Correcta_0";
    std::string Correcto_1 = audiosPath + "Correcta_1";
    std::string Correcto_2 = audiosPath + "Correcta_2";
    std::string Correcto_3 = audiosPath + "Correcta_3";
    std::string Correcto_4 = audiosPath + "Correcta_4";
    std::string Correcto_5 = audiosPath + "Correcta_5";
    std::string Correcto_6 = audiosPath + "Correcta_6";
    std::string Correcto_7 = audiosPath + "Correcta_7";
    std::string flash = audiosPath + "foto";
    std::string musica = audiosPath + "musica";
    std::string outro = audiosPath + "QuibOutro";
    std::string cutOutro1 = audiosPath + "CutOutro1";
    std::string cutOutro2 = audiosPath + "CutOutro2";
    std::string cutOutro3 = audiosPath + "CutOutro3";
    std::string cutOutro4 = audiosPath + "CutOutro4";
    std::string cutOutro5 = audiosPath + "CutOutro5";
    std::string cutOutro6 = audiosPath + "CutOutro6";
};

// The guests of the tie tale stand in a row. Quimbor's bubble describes one of them, and the child taps the one it
// describes: 2 points at the first try, 1 at the second, and after two misses the guest lights up and Quimbor says
// who it was. Eight guests, in a new order each time; a score of 11 or more brings Quimbor back to sum them up.
class W04R01A01 : public GameLogic<ResourcePathsW04R01A01> {
    void OnCreate() override {
        _dimVeil = AdminSesionKVT::FindAnywayPossible("DimVeil");
        _dimVeil->Get<Sprite>()->color = {1, 1, 1, 0};
        // The list is filled once with 0 to 7, and each finished turn takes one out, so no guest
        // comes twice.
        for (int i = 0; i < kExercises; ++i) juegos.push_back(i);
    }

    Routine<> LoadGameObjectsScripts() override {
        co_await IBaseGameLogic::LoadGameObjectsScripts();
        for (int n = 1; n <= kExercises; ++n) {
            // Object names count from 1 and the vector from 0: guest 3 is lit by "Destacado_4".
            shadowContainers.push_back(AdminSesionKVT::FindAnywayPossible("Destacado_" + std::to_string(n)));
        }
        _mascot = co_await BringMascot("Quimborn", kQuimborPlace, "Uniformado");
        _quimbor = _mascot->node;
    }

    Routine<> StartActivity() override {
        co_await IBaseGameLogic::StartActivity();
        // The first turn is started rather than awaited, so StartActivity can return while the
        // game runs on.
        StartRoutine(Inicio());
    }

    // Taps count only below the menu bar, and only while a description waits for its answer. The exit dialog holds
    // the pointer while it is open, so none of its presses reaches a guest.
    void Update() override {
        if (!canInteract || !Input::Down()) return;
        const Vec2 point = Input::WorldPosition();
        if (point.y >= _menuBar->MenuSpace()) return;
        // A tap that meets no collider costs nothing. One that does is judged by the node's name,
        // whatever that node is.
        if (const Ref<Collider2D> hit = Physics2D::OverlapPoint(point)) Validar(hit->node);
    }

    Routine<> Inicio() {
        // Only the first turn has the general instruction and the mascot's exit, since Siguiente
        // raises _progress before it calls Inicio again.
        if (_progress == 0) {
            _menuBar->EnableQuibButton(false);
            _menuBar->ShowInstructions(true);
            co_await Seconds(1);
            co_await Until([this] { return _menuBar->Open(); });
            co_await TalkUntilSilence();
            co_await Seconds(1);
            // The slide is not awaited; the first turn goes on while he moves down.
            Tween::MoveTo(_quimbor, {_quimbor->Position().x, kOutOfView, _quimbor->Position().z}, {.time = 2});
        }
        // What remains is shuffled anew each turn and the front becomes the current guest.
        // Siguiente erases the front, so nothing may reorder the list in between.
        juegos = Utils::ShuffleList(juegos);
        _currentIndex = juegos.front();
        _menuBar->ShowInstructions(false);
        _menuBar->EnableQuibButton(false);
        co_await Seconds(0.8f);

        // This comes before ReadDescription, which takes both the clip's key and the bubble's text
        // from what is set here.
        SeleccionarValido();
        co_await ReadDescription();
    }

    // The bubble says the description; then she may answer, and the paw repeats it.
    Routine<> ReadDescription() {
        SetAudioTextInstruction(txtInstruccion, Clip(std::string(_nombre) + "_T"));
        _menuBar->ShowInstructions(true);
        // The bubble's opening is awaited before the silence: a check for silence alone would pass
        // at once if no voice had started yet.
        co_await Until([this] { return _menuBar->Open(); });
        co_await Until([] { return !Utils::LiveAudios(); });
        canInteract = true;
        co_await Seconds(1);
        _menuBar->ShowInstructions(false);
        _menuBar->EnableQuibButton(true);
    }

    void SeleccionarValido() {
        // An index outside 0 to 7 leaves the previous name and text as they were.
        if (_currentIndex < 0 || _currentIndex >= kExercises) return;
        _nombre = kCharacters[_currentIndex].name;
        txtInstruccion = kCharacters[_currentIndex].description;
    }

    void Validar(Ref<Node> obj) {
        // Taps are shut off before the answer is played, so later taps are ignored until
        // ReadDescription opens them again.
        canInteract = false;
        StartRoutine(obj->name == _nombre ? Correcto() : Error());
    }

    Routine<> Correcto() {
        Utils::StopLiveAudios();
        _menuBar->ShowInstructions(false);
        _menuBar->EnableQuibButton(false);
        // The turn is scored here, before Siguiente begins a new one.
        ScoreTurn();
        _particles->Play();
        // The sound call gives its length in seconds, so the praise starts half a second after the
        // effect ends.
        co_await Seconds(PlaySFXGood() + 0.5f);
        co_await React("_C");
        Siguiente();
    }

    Routine<> Error() {
        Utils::StopLiveAudios();
        _menuBar->ShowInstructions(false);
        _menuBar->EnableQuibButton(false);
        // The miss is counted once and the result kept, to be used after the sound. True means the
        // same guest is asked again.
        const bool again = CountMiss();
        co_await Seconds(PlaySFXBad());
        if (!again) {
            _menuBar->EnableQuibButton(false);
            StartRoutine(RespuestaError());
            co_return;
        }
        co_await Seconds(Play("QuibTryAgain") + 0.2f);
        // The guest has not changed, so the same description is read out and taps open once more.
        co_await ReadDescription();
    }

    Routine<> RespuestaError() {
        // The highlight stays on while the explanation is spoken; Siguiente puts it out. ScoreTurn
        // is not called on this path.
        shadowContainers.at(_currentIndex)->Get<Renderer>()->visible = true;
        co_await React("_E");
        Siguiente();
    }

    // The guest's own line, after his music or his flash. The music goes on under the praise, and the game moves on
    // shortly before it ends.
    Routine<> React(const char* suffix) {
        const std::string line = std::string(_nombre) + suffix;
        // A string_view compares the characters; comparing the bare pointers would only tell
        // whether both are the same address.
        const bool praise = std::string_view(suffix) == "_C";
        if (_currentIndex == kDancer) {
            const float music = Play("musica");
            // Before an explanation the music plays to its end; before praise it gets a lead of
            // 0.8 seconds and then runs on under the voice.
            if (!praise) co_await Seconds(music);
            if (praise) co_await Seconds(0.8f);
            const float said = Play(line);
            co_await Seconds(said);
            // The waits add up to the music's length less 0.4 seconds: with 10 seconds of music
            // and a line of 3, 0.8 + 3 + 5.8 = 9.6. When the line is too long for that the
            // difference turns negative, and max makes it 0.
            if (praise) co_await Seconds(std::max(0.0f, music - (said + 1.2f)));
        } else {
            if (_currentIndex == kPhotographer) co_await Seconds(Play("flash"));
            co_await Seconds(Play(line));
        }
    }

    void Siguiente() {
        BeginTurn();
        _progress += 1;
        for (const Ref<Node>& shadow : shadowContainers) shadow->Get<Renderer>()->visible = false;
        // The last turn leaves before the erase. Otherwise the list would be empty, and Inicio
        // would call front() on it, which is undefined.
        if (_progress == kExercises) {
            // With 2 points for a first try and 1 for a second, three of the former and five of
            // the latter make 11, just enough for the farewell.
            StartRoutine(Score() >= kOutroScore ? QuibOutro() : EndActivity());
            return;
        }
        juegos.erase(juegos.begin());
        StartRoutine(Inicio());
    }

    Routine<> QuibOutro() {
        // The closing phrases are replaced before EndActivity, and only on this path; a lower
        // score keeps those already set.
        _scoreScreen->perfectScore = Clips({"QuibToNextChallenge", "QuibPressFlashingArrow"});
        _scoreScreen->goodScore = Clips({"QuibToNextGame", "QuibPressFlashingArrow"});
        co_await Seconds(0.75f);
        // The veil and the mascot's return are both started without waiting, so they share the one
        // second awaited below.
        StartRoutine(OnDimVeil(false));
        Tween::MoveTo(_quimbor, kQuimborPlace, {.time = 1, .ease = Ease::InOutQuad});
        _mascot->PlayHappyShut();
        co_await Seconds(1);
        _mascot->PlayHappyTalk();
        co_await Seconds(Play("QuibYouDidIt"));
        _mascot->PlayHappyShut();
        co_await Seconds(0.5f);
        for (int i = 1; i <= 6; ++i) {
            _mascot->PlayHappyTalk();
            // Play returns the clip's length, which keeps the mouth moving for exactly that line
            // before the short pause.
            co_await Seconds(Play("cutOutro" + std::to_string(i)));
            _mascot->PlayHappyShut();
            co_await Seconds(0.3f);
        }
        co_await Seconds(2);
        co_await EndActivity();
    }

    Routine<> OnDimVeil(bool isReverse) {
        const Ref<Sprite> veil = _dimVeil->Get<Sprite>();
        const float target = isReverse ? 0 : 1;
        for (float elapsed = 0; elapsed < 1; elapsed += Time::Delta()) {
            // Each frame blends from the alpha reached so far, so the change builds on itself:
            // with frames of a quarter second the veil goes 0, 0.25, 0.625, 0.906.
            veil->color = {1, 1, 1, Lerp(veil->color.a, target, elapsed)};
            co_await NextFrame();
        }
    }

    // The mouth moves for as long as any sound is live, not just his own voice, so a sound started
    // meanwhile prolongs it.
    Routine<> TalkUntilSilence() {
        _mascot->PlayHappyTalk();
        co_await Until([] { return !Utils::LiveAudios(); });
        _mascot->PlayHappyShut();
    }

    // He is brought in at this place and returns to it for the farewell, so both move together if
    // it changes.
    static constexpr Vec3 kQuimborPlace{0, -240, 0};
    static constexpr float kOutOfView = -800;
    static constexpr int kOutroScore = 11;

    Ref<Node> _quimbor, _dimVeil;
    Ref<QuimborHeadFront> _mascot;
    // Points into the constant guest table, so nothing has to be freed and it stays valid between
    // turns.
    const char* _nombre = "";
    std::string txtInstruccion;
    // The guests still to be played, with the current one in front once Inicio has shuffled.
    std::vector<int> juegos;
    std::vector<Ref<Node>> shadowContainers;
    bool canInteract = false;
    int _currentIndex = 0;
};

QUIMBOR_COMPONENT(W04R01A01);
QUIMBOR_SLOT(W04R01A01, ResourcePathsW04R01A01);

}  // namespace
}  // namespace quimbor
