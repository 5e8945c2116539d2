#include "activity_frame/exit_menu.h"

#include "activity_frame/tables/resource_paths.h"
#include "core/globals.h"
#include "engine/input/input.h"

namespace quimbor {
namespace {

// From the camera, which carries the dialog.
constexpr Vec3 kInView{0, 0, 5};
// Put away, it is inactive too, so that its veil darkens nothing.
constexpr Vec3 kOutOfView{0, 1000, 15};
// Until it is first shown it stays active, so it waits beyond the reach of its veil.
constexpr Vec3 kWaiting{0, 5000, 15};

}  // namespace

QUIMBOR_COMPONENT(IExitMenu);

void IExitMenu::Declare(Schema& schema) {
    schema.Field("text", _mainText);
    schema.Message("OnAccept", &IExitMenu::OnAccept);
    schema.Message("OnCancel", &IExitMenu::OnCancel);
}

void IExitMenu::OnCreate() {
    exitAudioClip = Assets::Load<AudioClip>(ResourcePathsGenerals::quibBackToMap);
    node->localPosition = kWaiting;
}

void IExitMenu::SetText(std::string text) {
    _mainText->size = Globals::FontSize();
    _mainText->text = std::move(text);
}

void IExitMenu::ShowExitMenu(bool show) {
    _shown = show;
    node->localPosition = show ? kInView : kOutOfView;
    node->SetActive(show);
    Input::SetModal(show ? node : nullptr);
    show ? Globals::Pause() : Globals::Resume();
    if (show) node->Get<AudioSource>()->Play(exitAudioClip);
}

void IExitMenu::OnAccept() {
    if (Enabled() && OnAcceptCallback) OnAcceptCallback();
}

void IExitMenu::OnCancel() {
    if (Enabled() && OnCancelCallback) OnCancelCallback();
}

}  // namespace quimbor
