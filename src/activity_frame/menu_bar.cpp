/*
 * Joins the bar's bubble and buttons to the callbacks an activity sets, and keeps the bar under
 * the main camera's node. A press on the paw only opens or closes the bubble; the bubble's own
 * callbacks then start and stop the voice. Placing runs when the bar is shown or hidden and again
 * in each LateUpdate, with `_shown` deciding where it stands.
 */
#include "activity_frame/menu_bar.h"

#include <utility>

#include "activity_frame/spoken_texts.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"

namespace quimbor {
namespace {

constexpr float kMargin = 10;
constexpr float kHiddenHeight = 1000;
constexpr Vec3 kOpenBubblePlace{25, 0, 5};

}  // namespace

QUIMBOR_COMPONENT(IMenuBar);

void IMenuBar::Declare(Schema& schema) {
    schema.Field("quibButton", _quibButton);
    schema.Field("mapButton", _mapButton);
    schema.Field("bubble", _bubble);
    schema.Message("OnInstructionButton", &IMenuBar::OnInstructionButton);
    schema.Message("OnHomeButton", &IMenuBar::OnHomeButton);
}

void IMenuBar::OnCreate() {
    const Ref<AudioSource> voice = node->GetOrAdd<AudioSource>();
    _bubble->OnExpansionCompletedCallback = [this] {
        if (OnInstructionCallback) OnInstructionCallback();
    };
    _bubble->onOpened = [this, voice] {
        SpokenTexts::Note(QuibText(), instruction, instructionSource);
        voice->Play(instruction);
    };
    _bubble->onClosing = [this, voice] {
        voice->Stop();
        // The member is emptied before the action runs, so the action may itself open the bubble
        // with a new one without losing it.
        if (_OnCancelled) std::exchange(_OnCancelled, nullptr)();
    };
    node->SetParent(Camera::Main()->node, false);
    Place();
}

void IMenuBar::Place() {
    const Ref<UiRect> rect = node->Get<UiRect>();
    // Hiding moves the bar away and leaves its node active, so LateUpdate goes on placing it.
    rect->offset.y = _shown ? 0 : kHiddenHeight;
    for (const Ref<UiRect>& each : node->GetAllInTree<UiRect>()) each->Place();
}

void IMenuBar::ShowMenuBar(bool show) {
    _shown = show;
    Place();
}

float IMenuBar::MenuSpace() const {
    // A paw at y 300 with a sprite 100 high gives 300 - 50 - 10 = 240.
    return _quibButton->node->Position().y - _quibButton->node->Get<Sprite>()->Size().y / 2 - kMargin;
}

void IMenuBar::ShowInstructions(bool show) {
    show ? _bubble->ExpandTextBubble(kOpenBubblePlace, true) : _bubble->CollapseTextBubble();
}

float IMenuBar::ShowInstructionsWithCallback(std::function<void()> OnCancelled) {
    // An action still waiting from an earlier call is replaced without being run.
    _OnCancelled = std::move(OnCancelled);
    ShowInstructions(true);
    // The 1 is the second that opening takes: a clip of 2.5 seconds gives 3.5, no clip gives 1.
    return 1 + (instruction ? instruction->Length() : 0);
}

void IMenuBar::EnableQuibButton(bool enable, bool render) {
    EnableQuibButton(enable);
    for (const Ref<Sprite>& sprite : _quibButton->node->GetAllInTree<Sprite>()) sprite->visible = render;
}

void IMenuBar::EnableHomeButton(bool enable, bool render) {
    EnableHomeButton(enable);
    _mapButton->node->Get<Sprite>()->visible = render;
}

void IMenuBar::EnableButtons(bool enable) {
    EnableQuibButton(enable);
    EnableHomeButton(enable);
}

void IMenuBar::LockQuibButton(bool lock) {
    _lock = lock;
    // Unlocking also enables the paw, even if it had been disabled before the lock.
    EnableQuibButton(!lock);
}

void IMenuBar::OnInstructionButton() {
    if (_bubble->Can() && !_lock) ShowInstructions(!InstructionVisible());
}

void IMenuBar::OnHomeButton() {
    if (OnHomeCallback) OnHomeCallback();
}

}  // namespace quimbor
