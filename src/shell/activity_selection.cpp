/*
 * Prepares a world's activity screen and turns a pressed button into an activity to load. Buttons
 * are found by name among the active nodes, and the digits in that name choose the road and
 * activity. One component hands the buttons' colliders to the carousel and greets a pupil who has
 * no stars in this world; the other ties each button's click straight to the same handler.
 */
#include "shell/activity_selection.h"

#include "activity_frame/labelled_button.h"
#include "core/globals.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "shell/road_wheel.h"
#include "shell/welcome_bar.h"

namespace quimbor {
namespace {

std::vector<Ref<Node>> FindActivityButtons() {
    std::vector<Ref<Node>> nodes = Scene::ActiveNodes();
    std::erase_if(nodes, [](Ref<Node> node) { return node->name.find("Bttn") == std::string::npos; });
    return nodes;
}

}  // namespace

QUIMBOR_COMPONENT(IActivitySelection);

void IActivitySelection::Declare(Schema& schema) {
    schema.Field("welcomeDelay", _welcomeDelay);
    schema.Field("welcomeString", _welcomeString);
    schema.Field("welcomeAudioClip", _welcomeAudioClip);
    schema.Field("welcomeBar", _welcomeBar);
    schema.Field("canvasParent", _canvasParent);
}

void IActivitySelection::Start() {
    std::vector<Ref<BoxCollider>> buttons;
    for (const Ref<Node>& button : FindActivityButtons()) {
        const Ref<BoxCollider> collider = button->TryGet<BoxCollider>();
        // A button without an enabled collider is left out and not handed to the carousel.
        if (collider && collider->Enabled()) buttons.push_back(collider);
    }
    Scene::Get("Carousel")->Get<ActivitiesLoader>()->SetActivityButtons(std::move(buttons));

    if (Globals::save->GetWorldStars(Globals::currentWorld) > 0) return;
    const Ref<Node> bar = Instantiate(_welcomeBar, _canvasParent);
    bar->Get<WelcomeBar>()->ShowWelcome(_welcomeString, _welcomeAudioClip, _welcomeDelay);
}

void IActivitySelection::OnWorldSelected(Ref<Node> bttn) {
    std::string digits = bttn->name;
    // Every digit in the name counts: "Bttn0204" gives "0204", split into "02" and "04". With
    // fewer than two digits, substr(2) throws.
    std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });
    Input::SetMultiTouch(false);
    Globals::LoadActivity(Globals::currentWorld, digits.substr(0, 2), digits.substr(2));
}

// For a screen without a scroller, whose activity buttons take their own presses.
class IWorld01ActivitySelection : public Component {
    void OnEnable() override {
        for (const Ref<Node>& button : FindActivityButtons()) {
            // Assigned rather than added, so enabling the screen again still leaves one handler
            // per button.
            button->Get<IButton>()->OnClickCallback = IActivitySelection::OnWorldSelected;
        }
    }
};
QUIMBOR_COMPONENT(IWorld01ActivitySelection);

}  // namespace quimbor
