/*
 * Runs two variants of a 16-card pairs game with faces on one shared base. A press goes from the
 * card's button to seleccionarCarta::Test, through OnClickCarta to OlderCardGame::Test2, which
 * turns the card and, on the second one, compares the two; the variant answers in hooks such as
 * OnMatch and OnMismatch. The card word ties this together: it is the picture shown, the value
 * compared, and the key to the side face and the voice clip. Each variant steps its intro along
 * with named, delayed messages, and its Update counts the clock down while _state is GAME.
 */
#include "templates/words/older_cards.h"

#include "engine/input/input.h"
#include "engine/text/rich_text.h"
#include "engine/tween/tween.h"
#include "karaoke/word_model_karaoke.h"
#include "login/admin_sesion_kvt.h"

namespace quimbor {
namespace {

// Seconds that two unlike cards stay face up. Further presses do nothing meanwhile, as Test2 finds
// both carta1 and carta2 taken.
constexpr float kMismatchWait = 3;
// Each variant's clock ticks 49 and 48 times in its 90 seconds.
constexpr float kTick = 90.0f / 49, kTick2 = 1.875f;

// One expression: its voice among world 1's faces, its card in each variant, and its large face beside the board with
// the two parts that light up.
struct Expression {
    const char* voice;
    const char* card;
    const char* card2;
    const char* face;
    // Both parts are children of the face and are looked up by path, as in
    // "cara_asco/caraAsco_Ani".
    const char* animated;
    const char* still;
};

constexpr std::array<Expression, 8> kExpressions = {{
    {"Bored", "carta_cara_aburrida", "carta_aburrida", "cara_aburrida", "caraAburrida_Ani", "caraAburrida_Spri"},
    {"Disgust", "carta_cara_asco", "carta_asco", "cara_asco", "caraAsco_Ani", "caraAsco_Spri"},
    {"Sleeping", "carta_cara_durmiendo", "carta_durmiendo", "cara_durmiendo", "caraDurmiendo_Ani",
     "caraDurmiendo_Spri"},
    {"Laughing", "carta_cara_feliz", "carta_risa", "cara_feliz", "caraRisa_Ani", "caraRisa_Spri"},
    {"Surprised", "carta_cara_sorprendida", "carta_sorprendida", "cara_sorprendida", "caraSorprendida_Ani",
     "caraSorprendida_Spri"},
    {"Crying", "carta_cara_llorando", "carta_llorando", "cara_llorando", "caraLlorando_Ani", "caraLlorando_Spri"},
    {"Scared", "carta_cara_asustada", "carta_asustada", "cara_asustada", "caraAsustada_Ani", "caraAsustada_Spri"},
    {"Angry", "carta_cara_enojada", "carta_enojada", "cara_enojada", "caraEnojada_Ani", "caraEnojada_Spri"},
}};

// Searches the card names of both variants, so "carta_cara_feliz" and "carta_risa" both give the
// entry of "Laughing". An unknown name throws, because no entry could stand in for it.
const Expression& ExpressionOf(const std::string& card) {
    const auto found = std::ranges::find_if(kExpressions, [&](const Expression& expression) {
        return card == expression.card || card == expression.card2;
    });
    if (found == kExpressions.end()) throw std::invalid_argument("no expression has the card " + card);
    return *found;
}

// Throws with the path in the message, so a scene that lacks a part fails where the part is looked
// up and callers can use the result unchecked.
Ref<Node> Find(const std::string& path) {
    const Ref<Node> found = AdminSesionKVT::FindAnywayPossible(path);
    if (!found) throw std::runtime_error("the card game has no \"" + path + "\"");
    return found;
}

// Touches the renderer of this one node and not those of its children, so a sleeve and the arm
// below it each need a call. A node without a renderer is left alone.
void SetVisible(Ref<Node> part, bool visible) {
    if (const Ref<Renderer> renderer = part->TryGet<Renderer>()) renderer->visible = visible;
}

}  // namespace

namespace cards {

// Scene files capitalise the names of components.
[[maybe_unused]] const bool registeredCard = RegisterComponent<seleccionarCarta>("SeleccionarCarta");
[[maybe_unused]] const bool registeredCard2 = RegisterComponent<seleccionarCarta2>("SeleccionarCarta2");
QUIMBOR_COMPONENT(GameLogic);
QUIMBOR_COMPONENT(GameLogic2);
QUIMBOR_COMPONENT(AnimationCues);

void seleccionarCarta::Declare(Schema& schema) {
    schema.Message("Test", &seleccionarCarta::Test);
}

// A card may have an animator, a plain sprite or both, so either reference can stay null and later
// calls test for it. The card starts face down whatever its expression is.
void seleccionarCarta::Start() {
    if (_chatty) Log::Info("start gameCard {}", node->name);
    animtr = node->TryGet<SpriteAnimator>();
    anim = node->TryGet<Sprite>();
    if (!animtr) Log::Info("no animtr");
    if (!anim) Log::Info("no anim");
    Show(_faceDownClip, _faceDownSprite);
}

// Only stores the word; the picture changes in MostrarExpresion. The word has to be the name of a
// clip on cards with an animator, and of a sprite on the others.
void seleccionarCarta::SetExpression(std::string expression) {
    _expression = std::move(expression);
    if (_chatty) Log::Info("{}, {}", node->name, _expression);
}

void seleccionarCarta::MostrarExpresion() {
    if (animtr) animtr->Play(_expression);
    LimpiarBotones();
}

// The button shows no press of its own: the card's face is its only look.
void seleccionarCarta::LimpiarBotones() {
    if (anim && !animtr) anim->SetSprite(_expression);
}

void seleccionarCarta::OcultarExpresion() {
    Show(_faceDownClip, _faceDownSprite);
}

void seleccionarCarta::Show(const std::string& clip, const std::string& sprite) {
    // The animator comes first: where there is one, the sprite is not set directly.
    if (animtr) return animtr->Play(clip);
    if (anim) anim->SetSprite(sprite);
}

// Receives the button's "Test" message. Before the game's OnEnable has set OnClickCarta, a press
// does nothing.
void seleccionarCarta::Test() {
    if (OnClickCarta) OnClickCarta(node);
}

void AnimationCues::Declare(Schema& schema) {
    schema.Field("clip", clip);
    schema.Field("target", target);
    schema.Field("cues", cues);
}

// Waits for the clip to be seen playing, then schedules all cues at once, counted from that frame:
// a cue of 2 seconds is sent 2 seconds later, even if the clip has stopped by then.
void AnimationCues::LateUpdate() {
    const Ref<SpriteAnimator> animator = node->Get<SpriteAnimator>();
    if (_fired || !target || !animator->IsPlaying(clip)) return;
    // The clip goes on playing for many frames, and without this flag each of them would schedule
    // the cues again.
    _fired = true;
    for (const auto& [message, seconds] : cues) {
        // The lambda keeps its own copies, since it runs after this loop has ended, and it tests
        // the target again because the node may be gone by then.
        After(seconds, [target = target, message] {
            if (target) target->Send(message);
        });
    }
}

}  // namespace cards

void OlderCardGame::Declare(Schema& schema) {
    IBaseGameLogic::Declare(schema);
}

// Gives null for a card whose clip LoadMedia has not stored yet.
AudioClipRef OlderCardGame::ExpressionClip(const std::string& card) const {
    const auto clip = _audioCaras.find(card);
    return clip == _audioCaras.end() ? nullptr : clip->second;
}

// The first card has the bare name and the others a number: with "carta_prueba", 0 gives
// "carta_prueba" and 15 gives "carta_prueba (15)".
Ref<Node> OlderCardGame::CardNode(int i) const {
    return Find(i == 0 ? _names.card : fmt::format("{} ({})", _names.card, i));
}

void OlderCardGame::OnCreate() {
    IBaseGameLogic::OnCreate();
    // LayOutPairs needs two cards for each expression, and eight expressions make 16.
    for (int i = 0; i < 16; ++i) _cartas.push_back(CardNode(i));
    _bocaIntro = Find("quimbor/boca")->Get<SpriteAnimator>();
    _ojosIntro = Find("quimbor/ojos")->Get<SpriteAnimator>();
    _quimbor = Find("quimbor");
    _brazoIzquierdo = Find("quimbor/manga_izquierda2");
    SetVisible(_brazoIzquierdo, false);
    for (const Expression& expression : kExpressions) {
        const Ref<Node> face = Find(expression.face);
        SetVisible(Find(std::string(expression.face) + "/" + expression.animated), false);
        SetVisible(Find(std::string(expression.face) + "/" + expression.still), false);
        // Tells the variant by its own list of names. The list with "carta_cara_asco" files the
        // face under that name, the other one under "carta_asco", so that OnMatch can look it up
        // by the word on the cards.
        const bool first = std::ranges::find(_names.names, expression.card) != _names.names.end();
        _dirExpresionesLaterales[first ? expression.card : expression.card2] = face;
    }
    RandomArray();
}

// Each expression's clip is loaded once the frame's are, and only then can a card say it.
Routine<> OlderCardGame::LoadMedia() {
    co_await IBaseGameLogic::LoadMedia();
    for (const std::string& card : cards) {
        _audioCaras[card] = Assets::Load<AudioClip>(Table().voices.at(ExpressionOf(card).voice));
    }
}

void OlderCardGame::RandomArray() {
    // Walks from the last entry down and swaps each with one drawn from below. This settles only
    // the order in which expressions are dealt; their places on the board are drawn in
    // LayOutPairs.
    for (int i = static_cast<int>(cards.size()) - 1; i >= 1; --i) std::swap(cards[i], cards[Random::Range(0, i)]);
}

// Deals each expression to two random cards out of those still left. The 16 cards shrink by two
// each round, so the eighth round starts with exactly two. With fewer than two left, the search
// for a second index could not end.
void OlderCardGame::LayOutPairs(bool chatty) {
    std::vector<Ref<Node>> left = _cartas;
    for (size_t i = 0; i < cards.size(); ++i) {
        const int count = static_cast<int>(left.size());
        // r1 and r2 are used as indices into left, so this relies on Range leaving out its upper
        // bound.
        const int r1 = Random::Range(0, count);
        int r2 = Random::Range(0, count);
        while (r2 == r1) r2 = Random::Range(0, count);
        if (chatty) {
            Log::Info("indice: {}", i);
            Log::Info("Expresion {}", cards[i]);
            Log::Info("Quedan {}", count);
            Log::Info("{} &&&&&&&&&&& {}", r1, r2);
        }
        left[r1]->Get<cards::seleccionarCarta>()->SetExpression(cards[i]);
        left[r2]->Get<cards::seleccionarCarta>()->SetExpression(cards[i]);
        // The larger index goes first, so the smaller one stays valid. With 3 and 9, erasing 3
        // first would move the card at 9 to 8.
        left.erase(left.begin() + std::max(r1, r2));
        left.erase(left.begin() + std::min(r1, r2));
    }
    if (chatty) Log::Info("karaoke");
}

// An empty carta1 or carta2 means that this place in the pair is free, so each card needs a word
// before it can be played. With both places taken the press is ignored.
void OlderCardGame::Test2(Ref<Node> carta) {
    const Ref<cards::seleccionarCarta> card = carta->Get<cards::seleccionarCarta>();
    if (carta1.empty()) {
        carta1 = card->expression();
        card->MostrarExpresion();
        // With its button off, the same card cannot be pressed again and counted as its own
        // partner.
        carta->Get<Button>()->SetEnabled(false);
        card->SetEnabled(false);
        OnCardTurned(carta1);
    } else if (carta2.empty()) {
        carta2 = card->expression();
        card->MostrarExpresion();
        carta->Get<Button>()->SetEnabled(false);
        // Called before the comparison, so a variant that speaks the card does so ahead of the
        // sound for a hit or a miss.
        OnCardTurned(carta2);
        ComprobarCartas();
    }
}

// On a mismatch both words are kept, since ResetearCartas needs them to find the cards. On a match
// they are cleared at once and the next pair can begin.
void OlderCardGame::ComprobarCartas() {
    Log::Info("{},{}", carta1, carta2);
    if (carta1 != carta2) {
        Log::Info("dar vuelta las cartas");
        Invoke("ResetearCartas", kMismatchWait);
        return OnMismatch();
    }
    // Test2 has already switched off the two buttons, and they stay off because no reset follows a
    // match.
    for (const Ref<Node>& carta : _cartas) {
        const Ref<cards::seleccionarCarta> card = carta->Get<cards::seleccionarCarta>();
        if (card->expression() == carta1) card->SetEnabled(false);
    }
    // The word is moved out before the hook runs, so OnMatch gets a valid word while the pair is
    // already free again.
    const std::string found = std::exchange(carta1, {});
    carta2.clear();
    OnMatch(found);
}

void OlderCardGame::ResetearCartas() {
    Log::Info("se dieron vuelta las cartas");
    for (const Ref<Node>& carta : _cartas) {
        const Ref<cards::seleccionarCarta> card = carta->Get<cards::seleccionarCarta>();
        Log::Info("{}, {}, {}", card->expression(), carta1, carta2);
        // Compares words, not nodes, so the face-down partners of the two cards pass as well: four
        // cards for two different words. Resetting those changes nothing that can be seen.
        if (card->expression() != carta1 && card->expression() != carta2) continue;
        card->SetEnabled(true);
        card->OcultarExpresion();
        carta->Get<Button>()->SetEnabled(true);
    }
    // Cleared after the loop, which still compares against them. From here on Test2 accepts
    // presses again.
    carta1.clear();
    carta2.clear();
}

// Covers the whole tree below the face, so the animated and still parts that OnCreate hid now
// appear too.
void OlderCardGame::MostrarCaras(Ref<Node> cara) {
    for (const Ref<Renderer>& renderer : cara->GetAllInTree<Renderer>()) renderer->visible = true;
}

void OlderCardGame::SonidoCara(const std::string& cara) {
    const std::vector<Ref<SpriteAnimator>> animators =
        _dirExpresionesLaterales.at(cara)->GetAllInTree<SpriteAnimator>();
    // Starts only the first animator found below the face, and does nothing if there is none.
    if (!animators.empty()) animators.front()->Play();
}

// Showing the mascot this way shows both versions of his left arm, so callers hide the unwanted
// one afterwards, not before.
void OlderCardGame::VisibilidadQuimbor(bool render) {
    for (const Ref<Renderer>& renderer : _quimbor->GetAllInTree<Renderer>()) renderer->visible = render;
}

void OlderCardGame::EnableCardButtons(bool enable) {
    for (const Ref<Node>& carta : _cartas) carta->Get<Button>()->SetEnabled(enable);
}

void OlderCardGame::ShowPart(const std::string& path, bool show) {
    SetVisible(Find("quimbor/" + path), show);
}

// Turns the arm within one second and then sends the message named in then, if one is given. The
// tween has a name so that GameLogic2 can tell whether the arm is still moving.
void OlderCardGame::RotarBrazo(float degrees, std::string then) {
    Tween::RotateTo(_brazoIzquierdo, {0, 0, degrees},
                    {.time = 1, .ease = Ease::Linear, .local = true, .name = "rotarBrazo", .onComplete = [this, then] {
                         if (!then.empty()) node->Send(then);
                     }});
}

// Returns true once the time is used up, and until then plays a tick whenever the given number of
// seconds has gathered. Call it once per frame, as it adds the frame's time itself.
bool OlderCardGame::RunClock(float tick) {
    _time -= Time::Delta();
    _soundTime += Time::Delta();
    if (_time <= 0) return true;
    if (_soundTime >= tick) {
        _clockAudio->Play();
        _soundTime = 0;
    }
    return false;
}

void OlderCardGame::SetScoreText(const std::string& text) {
    Find("Score")->Get<RichText>()->text = text;
}

namespace cards {

GameLogic::GameLogic()
    : OlderCardGame({"carta_prueba",
                     {"carta_cara_aburrida", "carta_cara_asco", "carta_cara_durmiendo", "carta_cara_feliz",
                      "carta_cara_sorprendida", "carta_cara_llorando", "carta_cara_asustada", "carta_cara_enojada"}}) {}

void GameLogic::Declare(Schema& schema) {
    OlderCardGame::Declare(schema);
    // Invoke, RotarBrazo and the scene reach these methods by name, so a name changed here must
    // change in those places too.
    schema.Message("InicioActividad", &GameLogic::InicioActividad);
    schema.Message("InstruccionActividad", &GameLogic::InstruccionActividad);
    schema.Message("FinalInstruccion", &GameLogic::FinalInstruccion);
    schema.Message("InicioJuego", &GameLogic::InicioJuego);
    schema.Message("MostrarBrazo", &GameLogic::MostrarBrazo);
    schema.Message("CallarQuimbor", &GameLogic::CallarQuimbor);
    schema.Message("DesactivarCartas", &GameLogic::DesactivarCartas);
    schema.Message("ActivarCartas", &GameLogic::ActivarCartas);
    schema.Message("MostrarQuimbor", &GameLogic::MostrarQuimbor);
    schema.Message("OcultarQuimbor", &GameLogic::OcultarQuimbor);
    schema.Message("ResetearCartas", &GameLogic::ResetearCartas);
}

void GameLogic::OnEnable() {
    for (const Ref<Node>& carta : _cartas) {
        const Ref<Button> button = carta->Get<Button>();
        // Sends the press to the card itself, whose callback leads back to this game with the
        // pressed node.
        button->target = carta;
        button->message = "Test";
        carta->Get<seleccionarCarta>()->OnClickCarta = [this](Ref<Node> pressed) {
            Log::Info("{}", pressed->name);
            Test2(pressed);
        };
    }
}

void GameLogic::Start() {
    IBaseGameLogic::Start();
    LayOutPairs(true);
    score();
    _clockAudio = Find("Clock/Timer")->Get<AudioSource>();
}

// The intro waits until the loading screen has gone.
Routine<> GameLogic::StartActivity() {
    co_await OlderCardGame::StartActivity();
    Invoke("InicioActividad", 0.1f);
    Invoke("DesactivarCartas", 0.1f);
}

void GameLogic::InicioActividad() {
    _bocaIntro->Play("bocaIntro");
    _ojosIntro->Play("ojosQuimbor1");
    ShowPart("manga_izquierda2", false);
    ShowPart("manga_izquierda2/brazo_arriba", false);
}

// This step is reached through its message; InicioActividad does not schedule it.
void GameLogic::InstruccionActividad() {
    _bocaIntro->Play("bocaIntro");
    const Ref<Node> instruction = Find("instruccionMemorice");
    SetVisible(instruction, true);
    instruction->Get<Karaoke>()->RunKaraoke();
}

void GameLogic::FinalInstruccion() {
    // Swaps the resting arm for the raised one before it moves, because RotarBrazo turns only
    // manga_izquierda2.
    ShowPart("manga_izquierda2", true);
    ShowPart("manga_izquierda2/brazo_arriba", true);
    ShowPart("manga_izquierda", false);
    ShowPart("manga_izquierda/brazo_izquierdo", false);
    _ojosIntro->Play("ojosQuimbor2");
    RotarBrazo(0);
    // Matches the one second that RotarBrazo takes, so the arm has arrived before it is sent back.
    Invoke("InicioJuego", 1);
}

void GameLogic::InicioJuego() {
    RotarBrazo(-97, "MostrarBrazo");
    _ojosIntro->Play("ojosQuimbor1");
}

void GameLogic::MostrarBrazo() {
    Log::Info("llamada Metodo");
    ShowPart("manga_izquierda2", false);
    ShowPart("manga_izquierda2/brazo_arriba", false);
    ShowPart("manga_izquierda", true);
    ShowPart("manga_izquierda/brazo_izquierdo", true);
    // The cards are freed after half a second, while the mascot is still on screen for another
    // half.
    Invoke("OcultarQuimbor", 1);
    Invoke("ActivarCartas", 0.5f);
    Find("Clock/Timer")->Get<SpriteAnimator>()->Play("Counterclockwise");
    // From this moment Update runs the clock.
    _state = GAME;
}

void GameLogic::Update() {
    if (_state == END) return Log::Info("This is the end state!");
    if (_state == PAUSE) {
        if (Input::Down()) Log::Info("Skip!");
        return;
    }
    if (_state == GAME && RunClock(kTick)) {
        Log::Info("Time Over!");
        End();
        _state = END;
    }
}

void GameLogic::OnMatch(const std::string& expression) {
    PlaySFXGood();
    _points += 2;
    score();
    MostrarCaras(_dirExpresionesLaterales.at(expression));
    SonidoCara(expression);
    // Each pair gives 2 points, so counting from zero seven pairs make 14 and only all eight, with
    // 16, pass this limit.
    if (_points > 15) {
        End();
        _state = END;
    }
}

void GameLogic::OnMismatch() {
    PlaySFXBad();
}

void GameLogic::End() {
    // Five pairs, or 10 points, are enough for the good ending even when the time has run out.
    if (_points < 10) return juegoTerminadoMal();
    juegoTerminadoBien();
}

void GameLogic::juegoTerminadoMal() {
    // Makes all parts visible first; the calls below then choose the resting arm and hide the
    // raised one.
    VisibilidadQuimbor(true);
    ShowPart("manga_izquierda", true);
    ShowPart("manga_izquierda/brazo_izquierdo", true);
    ShowPart("manga_izquierda2", false);
    ShowPart("manga_izquierda2/brazo_arriba", false);
    _bocaIntro->Play("bocaIntro");
    // The value Play returns is used as the delay before the mascot falls silent.
    Invoke("CallarQuimbor", Play("QuibRetry"));
}

// These names stand in another order than in kExpressions, which does no harm because entries are
// found by name.
GameLogic2::GameLogic2()
    : OlderCardGame({"carta_verde",
                     {"carta_asco", "carta_aburrida", "carta_asustada", "carta_durmiendo", "carta_enojada",
                      "carta_llorando", "carta_sorprendida", "carta_risa"}}) {}

void GameLogic2::Declare(Schema& schema) {
    OlderCardGame::Declare(schema);
    schema.Message("inicioActividad", &GameLogic2::inicioActividad);
    schema.Message("instruccionActividad", &GameLogic2::instruccionActividad);
    schema.Message("callarQuimbor", &GameLogic2::callarQuimbor);
    schema.Message("habilitarCartas", &GameLogic2::habilitarCartas);
    schema.Message("deshabilitarCartas", &GameLogic2::deshabilitarCartas);
    schema.Message("finalInstruccion", &GameLogic2::finalInstruccion);
    schema.Message("inicioJuego", &GameLogic2::inicioJuego);
    schema.Message("mostrarBrazo", &GameLogic2::mostrarBrazo);
    schema.Message("mostrarQuimbor", &GameLogic2::mostrarQuimbor);
    schema.Message("ocultarQuimbor", &GameLogic2::ocultarQuimbor);
    schema.Message("nextChallenge", &GameLogic2::nextChallenge);
    schema.Message("playMalo", &GameLogic2::playMalo);
    schema.Message("ResetearCartas", &GameLogic2::ResetearCartas);
}

void GameLogic2::OnEnable() {
    for (const Ref<Node>& carta : _cartas) {
        const Ref<Button> button = carta->Get<Button>();
        button->target = carta;
        button->message = "Test";
        carta->Get<seleccionarCarta>()->OnClickCarta = [this](Ref<Node> pressed) { Test2(pressed); };
    }
}

void GameLogic2::Start() {
    // The cards take no presses until the intro is over or skipped.
    EnableCardButtons(false);
    SetVisible(Find("Clock/Timer"), false);
    LayOutPairs(false);
    _clockAudio = Find("Clock/Timer")->Get<AudioSource>();
    IBaseGameLogic::Start();
}

// The clips are only there once the frame has loaded them, so the intro starts when the loading screen goes.
Routine<> GameLogic2::StartActivity() {
    co_await OlderCardGame::StartActivity();
    Invoke("inicioActividad", 1);
}

void GameLogic2::inicioActividad() {
    _state = INTRO;
    _bocaIntro->Play("bocaIntro");
    _ojosIntro->Play("ojosQuimbor1");
    const float intro = PlayIntroAudio();
    ShowPart("manga_izquierda2", false);
    ShowPart("manga_izquierda2/brazo_arriba", false);
    // With an intro of 6 seconds, the mascot falls silent and the cards are freed at 6, and the
    // instruction follows at 7.
    Invoke("callarQuimbor", intro);
    Invoke("habilitarCartas", intro);
    Invoke("instruccionActividad", intro + 1);
    Find("Clock/Timer")->Get<SpriteAnimator>()->Play();
    SetVisible(Find("Clock/Timer"), true);
}

// The mascot says what to do and then points at the cards, which the game then frees. After a skipped intro he is
// gone, so the game begins at once.
void GameLogic2::instruccionActividad() {
    if (_skipped) return BeginPlay();
    _bocaIntro->Play("bocaIntro");
    const float instruction = PlayObjectiveAudio();
    Invoke("callarQuimbor", instruction);
    // With an instruction of 4 seconds, the arm goes up at 4.3, comes back from 5.3 and play
    // begins at about 6.3.
    Invoke("finalInstruccion", instruction + 0.3f);
}

// Runs on each press while the state is INTRO. The lines up to the _skipped test are repeated
// every time; the rest happens once.
void GameLogic2::cancelarAnimaciones() {
    _clockAudio->Stop();
    callarQuimbor();
    habilitarCartas();
    VisibilidadQuimbor(false);
    if (_skipped) return;
    _skipped = true;
    // Once the instruction has begun, the pointing is called off and the game begins without it.
    if (IsInvoking("finalInstruccion") || IsInvoking("inicioJuego") || Tween::CountNamed("rotarBrazo") > 0) {
        CancelInvoke("finalInstruccion");
        CancelInvoke("inicioJuego");
        Tween::Stop(_brazoIzquierdo);
        Utils::StopLiveAudios();
        BeginPlay();
    }
}

void GameLogic2::finalInstruccion() {
    Log::Info("termina instruccion");
    ShowPart("manga_izquierda2", true);
    ShowPart("manga_izquierda2/brazo_arriba", true);
    ShowPart("manga_izquierda", false);
    ShowPart("manga_izquierda/brazo_izquierdo", false);
    _ojosIntro->Play("ojosQuimbor2");
    RotarBrazo(0);
    Invoke("inicioJuego", 1);
}

void GameLogic2::inicioJuego() {
    RotarBrazo(-97, "mostrarBrazo");
    _ojosIntro->Play("ojosQuimbor1");
    EnableCardButtons(true);
}

void GameLogic2::mostrarBrazo() {
    ShowPart("manga_izquierda2", false);
    ShowPart("manga_izquierda2/brazo_arriba", false);
    ShowPart("manga_izquierda", true);
    ShowPart("manga_izquierda/brazo_izquierdo", true);
    Invoke("ocultarQuimbor", 1);
    // Play starts now, though the mascot leaves the screen only a second later.
    BeginPlay();
}

void GameLogic2::BeginPlay() {
    // Play can begin from the skip, from instruccionActividad or from mostrarBrazo; the first to
    // arrive wins, and the clock is not started twice.
    if (_playing) return;
    _playing = true;
    EnableCardButtons(true);
    Find("Clock/Timer")->Get<SpriteAnimator>()->Play("Counterclockwise");
    _state = GAME;
}

void GameLogic2::Update() {
    if (_state == INTRO && Input::Down()) cancelarAnimaciones();
    if (_state == GAME) {
        _time -= Time::Delta();
        _soundTime += Time::Delta();
        // The full score is tested before the time, so a last pair found just as the clock runs
        // out still ends the game as complete.
        if (Score() == Globals::maxScore) {
            end();
            _clockAudio->Stop();
            Log::Info("hola");
        } else if (_time <= 0) {
            Log::Info("Time Over!");
            end();
        } else if (_soundTime >= kTick2) {
            _clockAudio->Play();
            _soundTime = 0;
        }
    }
    SetScoreText(fmt::format("Puntaje: {} ", Score()));
}

void GameLogic2::OnCardTurned(const std::string& expression) {
    // Speaks for both cards of a try, the second one included.
    PlayAudioClip(ExpressionClip(expression));
}

void GameLogic2::OnMatch(const std::string& expression) {
    Award(2);
    PlaySFXGood();
    MostrarCaras(_dirExpresionesLaterales.at(expression));
    SonidoCarta(expression);
}

void GameLogic2::OnMismatch() {
    // Leaves the second card time to speak, and still comes before the cards turn back after
    // kMismatchWait: 1.5 against 3 seconds.
    Invoke("playMalo", 1.5f);
}

// The side face acts the pair out. Its clip is not started again: the card just turned is saying it.
void GameLogic2::SonidoCarta(const std::string& expression) {
    SonidoCara(expression);
}

void GameLogic2::end() {
    // Set before the ending starts, so that the next Update does not end the game again.
    _state = END;
    // At 2 points a pair, counted from zero, three pairs give 6 and the bad ending, four give 8
    // and the good one.
    if (Score() < 8) return juegoTerminadoMal();
    juegoTerminadoBien();
}

void GameLogic2::juegoTerminadoMal() {
    VisibilidadQuimbor(true);
    _bocaIntro->Play("bocaIntro");
    Invoke("callarQuimbor", 7);
    ShowPart("manga_izquierda", true);
    ShowPart("manga_izquierda/brazo_izquierdo", true);
    ShowPart("manga_izquierda2", false);
    ShowPart("manga_izquierda2/brazo_arriba", false);
    _clockAudio->Stop();
    Play("QuibRetry");
}

void GameLogic2::juegoTerminadoBien() {
    VisibilidadQuimbor(true);
    ShowPart("manga_izquierda2", false);
    ShowPart("manga_izquierda2/brazo_arriba", false);
    const Ref<Node> clock = Find("Clock/Timer");
    clock->Get<SpriteAnimator>()->Stop();
    _clockAudio->Stop();
    // The praise has to wait for other sounds, so it runs as a routine and this method returns at
    // once.
    StartRoutine(PraiseTheEnd());
}

// The last card is still saying its feeling under the chime: the mascot waits for them before she praises.
Routine<> GameLogic2::PraiseTheEnd() {
    co_await Silence();
    _bocaIntro->Play("bocaIntro");
    Invoke("callarQuimbor", 4);
    co_await Say("QuibYouDidIt");
    // Reached only when the praise has been spoken to its end.
    nextChallenge();
}

}  // namespace cards
}  // namespace quimbor
