#pragma once

#include "activity_frame/base_game_logic.h"
#include "engine/render/sprite_animator.h"

namespace quimbor {

// The older card game's table: the child's voice for each expression, by the names of world 1's faces ("Bored").
struct RPOlderCards : ResourcePathsActivity {
    StringMap voices;
};

namespace cards {

// A card of the older game, beside its sprite, sprite animator and button. A card's name is also the name of its
// face-up animation and sprite; `faceDownClip` and `faceDownSprite` are its back.
class seleccionarCarta : public Component {
public:
    using MyDelegate = std::function<void(Ref<Node> carta)>;
    MyDelegate OnClickCarta;

    const std::string& expression() const { return _expression; }
    void SetExpression(std::string expression);

    // Turns it face up, or face down again.
    void MostrarExpresion();
    void LimpiarBotones();
    void OcultarExpresion();
    // The message of its button.
    void Test();

    void Declare(Schema& schema) override;

protected:
    seleccionarCarta(std::string faceDownClip, std::string faceDownSprite, bool chatty)
        : _faceDownClip(std::move(faceDownClip)), _faceDownSprite(std::move(faceDownSprite)), _chatty(chatty) {}

public:
    seleccionarCarta() : seleccionarCarta("carta_quimbor_azul", "carta_quimbor_azul", true) {}

private:
    void Start() override;
    void Show(const std::string& clip, const std::string& sprite);

    std::string _expression;
    Ref<SpriteAnimator> animtr;
    Ref<Sprite> anim;
    std::string _faceDownClip, _faceDownSprite;
    bool _chatty;
};

// The card of the second variant: a green back, and a quieter log.
class seleccionarCarta2 : public seleccionarCarta {
public:
    seleccionarCarta2() : seleccionarCarta("carta_verde", "carta_quimbor", false) {}
};

}  // namespace cards

// What both variants of the older expression card game share: sixteen cards, two of each of eight faces; a pair that
// matches stays up and lights its large face beside the board, one that does not turns back after 3 s. A 90-second
// clock ticks while the game runs. Its mascot is a puppet of the scene's own ("quimbor"), which talks, points at the
// cards, hides and comes back at the end. Neither variant ends through the frame: no stars, no result, no score
// screen; the child leaves by the home button.
class OlderCardGame : public GameLogic<RPOlderCards> {
public:
    const std::vector<Ref<Node>>& Cartas() const { return _cartas; }
    const std::vector<std::string>& Cards() const { return cards; }
    const std::string& Carta1() const { return carta1; }
    const std::string& Carta2() const { return carta2; }
    float TimeLeft() const { return _time; }
    // The clip that the card of that name says, once loaded.
    AudioClipRef ExpressionClip(const std::string& card) const;

    void Declare(Schema& schema) override;

protected:
    struct Names {
        // "carta_prueba" or "carta_verde": the first card, then " (1)" to " (15)".
        std::string card;
        // Each variant's card names, in the order of its `cards` as created.
        std::array<std::string, 8> names;
    };
    explicit OlderCardGame(Names names) : _names(std::move(names)), cards(_names.names.begin(), _names.names.end()) {}

    void OnCreate() override;
    Routine<> LoadMedia() override;

    // Each expression on two cards, drawn at random.
    void LayOutPairs(bool chatty);
    void RandomArray();
    // A card was pressed: the first is kept, the second is compared with it.
    void Test2(Ref<Node> carta);
    void ComprobarCartas();
    void ResetearCartas();
    // The expression of a pair just found.
    virtual void OnMatch(const std::string& expression) = 0;
    virtual void OnMismatch() = 0;
    virtual void OnCardTurned(const std::string& /*expression*/) {}

    void MostrarCaras(Ref<Node> cara);
    void SonidoCara(const std::string& cara);
    void VisibilidadQuimbor(bool render);
    void CallarQuimbor() { _bocaIntro->Play("callado"); }
    void EnableCardButtons(bool enable);
    void ShowPart(const std::string& path, bool show);
    // The raised arm swings to that angle in a second, and then sends `then`, if any.
    void RotarBrazo(float degrees, std::string then = {});
    // The clock ticks every `tick` seconds of play; true when it has run out.
    bool RunClock(float tick);
    void SetScoreText(const std::string& text);
    Ref<Node> CardNode(int i) const;

    Names _names;
    std::vector<Ref<Node>> _cartas;
    std::vector<std::string> cards;
    std::map<std::string, AudioClipRef> _audioCaras;
    Ref<SpriteAnimator> _bocaIntro, _ojosIntro;
    Ref<Node> _quimbor;
    Ref<Node> _brazoIzquierdo;
    std::map<std::string, Ref<Node>> _dirExpresionesLaterales;
    float _time = 90;
    float _soundTime = 0;
    Ref<AudioSource> _clockAudio;
    std::string carta1, carta2;
};

namespace cards {

// The first variant: it counts its own points and is quiet when a card turns. The scene's mouth animation calls
// InstruccionActividad and FinalInstruccion, and the game begins after the pointing.
class GameLogic : public OlderCardGame {
public:
    GameLogic();

    int Points() const { return _points; }

    void InicioActividad();
    void InstruccionActividad();
    void FinalInstruccion();
    void InicioJuego();
    void MostrarBrazo();
    void DesactivarCartas() { EnableCardButtons(false); }
    void ActivarCartas() { EnableCardButtons(true); }
    void MostrarQuimbor() { VisibilidadQuimbor(true); }
    void OcultarQuimbor() { VisibilidadQuimbor(false); }
    void juegoTerminadoBien() { VisibilidadQuimbor(true); }
    void juegoTerminadoMal();
    void End();
    void score() { SetScoreText(fmt::format("Puntaje: {}", _points)); }

    void Declare(Schema& schema) override;

protected:
    void OnEnable() override;
    void Start() override;
    Routine<> StartActivity() override;

private:
    void Update() override;
    void OnMatch(const std::string& expression) override;
    void OnMismatch() override;

    int _points = 0;
};

// The second variant: the frame keeps the score, each card says its expression aloud as it turns, and a press during
// the intro silences and hides the mascot and frees the cards. After the intro the mascot reads the instruction and
// points at the cards, and the game begins.
class GameLogic2 : public OlderCardGame {
public:
    GameLogic2();

    void inicioActividad();
    void instruccionActividad();
    void cancelarAnimaciones();
    void callarQuimbor() { CallarQuimbor(); }
    void habilitarCartas() { EnableCardButtons(true); }
    void deshabilitarCartas() { EnableCardButtons(false); }
    void finalInstruccion();
    void inicioJuego();
    void mostrarBrazo();
    void visibilidadQuimbor(bool render) { VisibilidadQuimbor(render); }
    void mostrarQuimbor() { VisibilidadQuimbor(true); }
    void ocultarQuimbor() { VisibilidadQuimbor(false); }
    void end();
    void juegoTerminadoBien();
    void juegoTerminadoMal();
    void nextChallenge() { Play("QuibToNextChallenge"); }
    void playMalo() { PlaySFXBad(); }

    void Declare(Schema& schema) override;

protected:
    void OnEnable() override;
    void Start() override;
    Routine<> StartActivity() override;

private:
    void Update() override;
    void OnMatch(const std::string& expression) override;
    void OnMismatch() override;
    void OnCardTurned(const std::string& expression) override;
    void SonidoCarta(const std::string& expression);
    Routine<> PraiseTheEnd();
    // The clock starts, and the cards answer.
    void BeginPlay();

    // A press in the intro has sent the mascot away.
    bool _skipped = false;
    bool _playing = false;
};

// The scene's cue for the first variant's intro: once its node's sprite animator starts `clip`, it sends each message
// of `cues` to `target` that many seconds later, as an animation's events would.
class AnimationCues : public Component {
public:
    std::string clip;
    Ref<Node> target;
    std::map<std::string, float> cues;

    void Declare(Schema& schema) override;

private:
    void LateUpdate() override;

    bool _fired = false;
};

}  // namespace cards
}  // namespace quimbor
