/*
 * Runs a painting scene where button messages choose the canvas colour and the pointer draws the
 * strokes. OnCreate finds the widgets and hangs callbacks on them, and Start then aims the colour
 * buttons at this node, so it relies on the list OnCreate has filled. Update turns a press inside
 * the bounds into a stroke and feeds the canvas until release. The home button saves the state and
 * holds the node, cancel undoes both, and the other exits write the shared Globals before loading
 * a scene.
 */
#include "templates/words/free_drawing.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "login/admin_sesion_kvt.h"

namespace quimbor {

QUIMBOR_COMPONENT(Activity00Drawing);

namespace {

struct ColorButton {
    const char* path;
    // Has to match a name registered in Declare, or the button's message finds no handler.
    const char* message;
};

// In the order of `_colorSelect`.
constexpr std::array<ColorButton, 6> kColorButtons = {{
    {"Scene/BlackBttn", "OnBlackButton"},
    {"Scene/WhiteBttn", "OnWhiteButton"},
    {"Scene/RedBttn", "OnRedButton"},
    {"Scene/YellowBttn", "OnYellowButton"},
    {"Scene/BrownBttn", "OnBrownButton"},
    {"Scene/DarkBrownBttn", "OnDarkBrownButton"},
}};

// Every way out leads to the second road of world 1.
void GoToRoad2(const char* activity) {
    Globals::currentWorld = "01";
    Globals::currentRoad = "02";
    Globals::currentActivity = activity;
}

}  // namespace

void Activity00Drawing::Declare(Schema& schema) {
    schema.Message("OnBlackButton", &Activity00Drawing::OnBlackButton);
    schema.Message("OnWhiteButton", &Activity00Drawing::OnWhiteButton);
    schema.Message("OnRedButton", &Activity00Drawing::OnRedButton);
    schema.Message("OnYellowButton", &Activity00Drawing::OnYellowButton);
    schema.Message("OnBrownButton", &Activity00Drawing::OnBrownButton);
    schema.Message("OnDarkBrownButton", &Activity00Drawing::OnDarkBrownButton);
}

void Activity00Drawing::OnCreate() {
    // World "01", road "02" and activity "00" give the name "W01R02A00".
    node->name = "W" + Globals::currentWorld + "R" + Globals::currentRoad + "A" + Globals::currentActivity;
    _drawScript = node->Get<DrawableCanvas>();
    // Filled in table order, so that index i in Start means the same button in both lists.
    for (const ColorButton& button : kColorButtons) _colorSelect.push_back(node->Child(button.path)->Get<Button>());

    _menuBar = AdminSesionKVT::FindAnywayPossible("MenuBar")->Get<IMenuBar>();
    _menuBar->OnInstructionCallback = [this] { OnInstructionButton(); };
    _menuBar->OnHomeCallback = [this] { OnHomeButton(); };
    _exitMenu = AdminSesionKVT::FindAnywayPossible("ExitMenu")->Get<IExitMenu>();
    _exitMenu->OnAcceptCallback = [this] { OnAcceptButton(); };
    _exitMenu->OnCancelCallback = [this] { OnCancelButton(); };
    _scoreScreen = AdminSesionKVT::FindAnywayPossible("ScoreScreenLogic")->Get<ScoreScreenGameLogic>();
    _scoreScreen->OnReplayBttn = [this] { RetryActivity(); };
    _scoreScreen->OnHomeBttn = [this] { ToWorldMap(); };
    _scoreScreen->OnNextBttn = [this] { ToNextActivity(); };
    _particles = AdminSesionKVT::FindAnywayPossible("IParticlesStar")->Get<IParticlesStar>();
    _particles->OnCompleteCallback = [this] { StarsCompleted(); };
}

void Activity00Drawing::Start() {
    for (size_t i = 0; i < kColorButtons.size(); ++i) {
        _colorSelect[i]->target = node;
        _colorSelect[i]->message = kColorButtons[i].message;
    }
    // Measured once, so the drawing area stays as it was at the start.
    _bounds = node->Child("Scene/CanvasRect")->Get<Renderer>()->WorldBounds().Flat();
    _exitMenu->ShowExitMenu(false);

    // In the activity scene the loader's screen waits for the activity to take it away, as the frame's do.
    if (const Ref<Node> loading = Scene::Find("LoadingScreen")) loading->SetActive(false);
}

// Only the start of a stroke must lie in the drawing area; painting begins in the frame of the press.
void Activity00Drawing::Update() {
    if (Input::Down()) {
        if (_bounds.Contains(Input::WorldPosition())) {
            _mouseDown = true;
        } else {
            Log::Info("false");
        }
    }
    // Tested after the press, so a press and release within one frame end with no stroke and paint
    // nothing.
    if (Input::Up()) {
        _mouseDown = false;
    } else if (_mouseDown) {
        // The canvas takes the plain input position, while the bounds test above uses the world
        // position; the two are not interchangeable.
        _drawScript->PaintAt(Input::Position());
    }
}

void Activity00Drawing::SetColor(Color color) {
    _drawScript->color = color;
}

void Activity00Drawing::OnBlackButton() {
    Log::Info("Black");
    SetColor({0, 0, 0, 1});
}

void Activity00Drawing::OnWhiteButton() {
    Log::Info("White");
    SetColor({1, 1, 1, 1});
}

void Activity00Drawing::OnRedButton() {
    Log::Info("Red");
    SetColor({1, 0, 0, 1});
}

void Activity00Drawing::OnYellowButton() {
    Log::Info("Yellow");
    // In bytes this is 255, 235, 4: 235 / 255 = 0.9216 and 4 / 255 = 0.0157.
    SetColor({1, 0.92156863f, 0.015686275f, 1});
}

void Activity00Drawing::OnBrownButton() {
    Log::Info("Brown");
    // The literal must stay a well-formed colour, because the parsed result is dereferenced at
    // once.
    SetColor(*Color::Parse("#b49749FF"));
}

void Activity00Drawing::OnDarkBrownButton() {
    Log::Info("Dark brown");
    SetColor(*Color::Parse("#733000FF"));
}

// The dialog holds the canvas still, so that a press on its buttons paints nothing behind it.
void Activity00Drawing::OnHomeButton() {
    _prevState = std::exchange(_state, Globals::ACTIVITY_STATES::PAUSE);
    // Ends the stroke here, as a release that happens while the node is held could go unseen and
    // painting would resume after cancel.
    _mouseDown = false;
    Scene::Hold(node);
    _menuBar->ShowMenuBar(false);
    _exitMenu->ShowExitMenu(true);
}

void Activity00Drawing::OnCancelButton() {
    _menuBar->ShowMenuBar(true);
    _exitMenu->ShowExitMenu(false);
    Scene::Hold(nullptr);
    // Puts back what OnHomeButton saved. The stroke is not restored, so painting needs a new
    // press.
    _state = _prevState;
}

// The road screens of world 1 are the menu scene's.
void Activity00Drawing::ToWorldMap() {
    GoToRoad2("00");
    Globals::LoadMenu(Globals::Menus::ActivitySelection);
}

void Activity00Drawing::RetryActivity() {
    GoToRoad2("00");
    Globals::LoadScene(Scenes::Activity);
}

void Activity00Drawing::ToNextActivity() {
    // The only exit that selects activity "01"; the map and the retry both select "00". The
    // Globals are written before the load because a scene may build its name from them, as
    // OnCreate does here.
    GoToRoad2("01");
    Globals::LoadScene(Scenes::Activity);
}

}  // namespace quimbor
