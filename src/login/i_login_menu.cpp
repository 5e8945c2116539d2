/*
 * Runs an avatar picker on two scenes that trade places under tweens. OnEnable looks up the nodes
 * by name, and the declared messages drive the rest: the character and colour setters dress a
 * large preview and a small holder alike, CrearAvatar brings the creation scene in, and
 * SeleccionarAvatar clones the holder into the row and brings the row back. The flag _crear spans
 * that exchange and stops Update from dragging the row meanwhile.
 */
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "login/admin_sesion_kvt.h"

namespace quimbor {

// The avatar menu: the child puts a character on a coloured frame, adds it to a row of players that slides sideways,
// and presses Play for the map. It logs nobody in and stores nothing.
class ILoginMenu : public Component {
public:
    void Declare(Schema& schema) override {
        schema.Message("SetAnita", &ILoginMenu::SetAnita);
        schema.Message("SetNico", &ILoginMenu::SetNico);
        schema.Message("SetTomas", &ILoginMenu::SetTomas);
        schema.Message("SetQuimbor", &ILoginMenu::SetQuimbor);
        schema.Message("SetColor1", &ILoginMenu::SetColor<1>);
        schema.Message("SetColor2", &ILoginMenu::SetColor<2>);
        schema.Message("SetColor3", &ILoginMenu::SetColor<3>);
        schema.Message("SetColor4", &ILoginMenu::SetColor<4>);
        schema.Message("SetColor5", &ILoginMenu::SetColor<5>);
        schema.Message("CrearAvatar", &ILoginMenu::CrearAvatar);
        schema.Message("SeleccionarAvatar", &ILoginMenu::SeleccionarAvatar);
        schema.Message("Play", &ILoginMenu::Play);
    }

private:
    static constexpr int kMostPlayers = 4;
    static constexpr float kPlayerSpacing = 300;
    static constexpr float kDepth = 100;
    static constexpr float kPlayY = -286;
    static constexpr float kOffScreen = 1000;

    void OnEnable() override {
        _escena1 = node->Child("EscenaLogin");
        _escena2 = node->Child("EscenaCreacionAvatar");
        _avatarColor = _escena2->Child("RecuadroAC");
        _avatar = _avatarColor->Child("Avatar");
        _avatarColorHolder = _escena1->Child("AvatarHolder");
        _avatarHolder = _avatarColorHolder->Child("Avatar");
        _jugadores = _escena1->Child("Players");
        _play = node->Child("Play");
        _crear = false;
    }

    void Start() override { Input::SetMultiTouch(false); }

    void Update() override {
        const float pointerX = Input::WorldPosition().x;
        // The gap is measured at the press and kept while the pointer is held: with the scene at x
        // 0, a press at 200 gives -200, and moving on to 150 puts the row at -50.
        if (Input::Down()) _offset = _escena1->Position().x - pointerX;
        // The row's place is set outright in each held frame, which would undo a glide; hence the
        // test of _crear.
        if (Input::Held() && !_crear) _jugadores->SetPosition({pointerX + _offset, 0, kDepth});
    }

    void SetAnita() { SetCharacter("anita"); }
    void SetNico() { SetCharacter("nico"); }
    void SetTomas() { SetCharacter("tomas"); }
    void SetQuimbor() { SetCharacter("quimbor"); }

    void SetCharacter(const std::string& name) {
        _avatar->localScale = {0, 0, 1};
        Tween::ScaleTo(_avatar, 1, {.time = 0.3f});
        _avatar->Get<Sprite>()->SetSprite(name + "_grande");
        // The small holder must match too, for it is what SeleccionarAvatar clones.
        _avatarHolder->Get<Sprite>()->SetSprite(name + "_avatar");
    }

    // Each number gets its own instantiation, so that a message without arguments can stand for
    // it. For 3 the sprites are "recuadro_color3AC" and "recuadro_color3".
    template <int kNumber>
    void SetColor() {
        _avatarColor->Get<Sprite>()->SetSprite(fmt::format("recuadro_color{}AC", kNumber));
        _avatarColorHolder->Get<Sprite>()->SetSprite(fmt::format("recuadro_color{}", kNumber));
    }

    static void Glide(Ref<Node> what, float x, float y, float seconds) {
        Tween::MoveTo(what, {x, y, kDepth}, {.time = seconds});
    }

    Routine<> CrearAvatar() {
        _crear = true;
        Glide(_jugadores, _jugadores->Position().x, -77, 0.5f);
        Glide(_play, 375, kPlayY, 0.5f);
        co_await Seconds(0.5);
        Glide(_play, kOffScreen, kPlayY, 1);
        Glide(_jugadores, 0, kOffScreen, 1);
        co_await Seconds(0.1);
        // The creation scene sets off 0.6 s after the call, overshoots to y 40 and then settles
        // back to 0.
        Glide(_escena2, 0, 40, 1);
        co_await Seconds(1);
        Glide(_escena2, 0, 0, 1);
    }

    Routine<> SeleccionarAvatar() {
        // The count goes on rising past four, but only the first four calls add a clone, at x 300,
        // 600, 900 and 1200. Their y equals the height to which CrearAvatar sent the row.
        if (++_players <= kMostPlayers) {
            Clone(_avatarColorHolder, _jugadores)->SetPosition({kPlayerSpacing * _players, kOffScreen, -1});
        }
        co_await Seconds(1);
        Glide(_jugadores, 0, 0, 1);
        Glide(_play, 431, kPlayY, 1);
        co_await Seconds(0.1);
        Glide(_escena2, 0, -kOffScreen, 1);
        _crear = false;
    }

    void Play() { Globals::LoadMenu(Globals::Menus::WorldSelection); }

    Ref<Node> _avatar;
    Ref<Node> _avatarColor;
    Ref<Node> _avatarHolder;
    Ref<Node> _avatarColorHolder;
    Ref<Node> _play;
    Ref<Node> _escena1;
    Ref<Node> _escena2;
    Ref<Node> _jugadores;
    int _players = 0;
    float _offset = 0;
    bool _crear = false;
};
QUIMBOR_COMPONENT(ILoginMenu);

}  // namespace quimbor
