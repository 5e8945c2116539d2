#pragma once

#include "activity_frame/exit_menu.h"
#include "activity_frame/menu_bar.h"
#include "activity_frame/particles_star.h"
#include "activity_frame/score_screen.h"
#include "core/globals.h"
#include "engine/input/button.h"
#include "widgets/drawable_canvas.h"

namespace quimbor {

// Free drawing: the child paints with a finger on the canvas of its own node, in one of six colours. There is nothing
// to solve and no end; she leaves by the menu bar's home button. It is no frame activity, so it wires the menu bar,
// the exit dialog, the score screen and the reward star itself, and each way out leads to world 1, road 2.
class Activity00Drawing : public Component {
public:
    // Each writes its name to the log and sets the colour of the strokes to come.
    void OnBlackButton();
    void OnWhiteButton();
    void OnRedButton();
    void OnYellowButton();
    void OnBrownButton();
    void OnDarkBrownButton();

    void OnHomeButton();
    void OnCancelButton();
    void OnAcceptButton() { ToWorldMap(); }
    void ToWorldMap();
    void RetryActivity();
    void ToNextActivity();
    void OnInstructionButton() {}
    void StarsCompleted() {}
    void DestroyResourcesPaths() {}

    Globals::ACTIVITY_STATES State() const { return _state; }
    bool Stroking() const { return _mouseDown; }
    Ref<DrawableCanvas> Canvas() const { return _drawScript; }

    void Declare(Schema& schema) override;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void SetColor(Color color);

    Globals::ACTIVITY_STATES _state = Globals::ACTIVITY_STATES::INITIATING;
    Globals::ACTIVITY_STATES _prevState = Globals::ACTIVITY_STATES::INITIATING;
    bool _mouseDown = false;
    Ref<DrawableCanvas> _drawScript;
    std::vector<Ref<Button>> _colorSelect;
    Rect _bounds;
    Ref<IMenuBar> _menuBar;
    Ref<IExitMenu> _exitMenu;
    Ref<ScoreScreenGameLogic> _scoreScreen;
    Ref<IParticlesStar> _particles;
};

}  // namespace quimbor
