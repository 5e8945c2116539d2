#include "activity_frame/menu_bar.h"

#include <utility>

#include "engine/render/camera.h"

namespace quimbor {
namespace {

constexpr float kMargin = 10;
constexpr float kHiddenHeight = 1000;
constexpr Vec3 kOpenBubblePlace{25, 0, 5};

// From a corner of the view to the centre of a button that sits in it.
Vec2 Inset(Ref<Button> button) {
    return button->node->Get<Sprite>()->Size() / 2.0f + kMargin;
}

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
    _bubble->onOpened = [this, voice] { voice->Play(instruction); };
    _bubble->onClosing = [this, voice] {
        voice->Stop();
        if (_OnCancelled) std::exchange(_OnCancelled, nullptr)();
    };
    node->SetParent(Camera::Main()->node, false);
    Place();
}

void IMenuBar::Place() {
    const Vec2 corner = Camera::Main()->View().Size() / 2.0f;
    node->localPosition.y = _shown ? corner.y : kHiddenHeight;
    _quibButton->node->localPosition = {Inset(_quibButton).x - corner.x, -Inset(_quibButton).y, 0};
    _mapButton->node->localPosition = {corner.x - Inset(_mapButton).x, -Inset(_mapButton).y, 0};
}

void IMenuBar::ShowMenuBar(bool show) {
    _shown = show;
    Place();
}

float IMenuBar::MenuSpace() const {
    return _quibButton->node->Position().y - Inset(_quibButton).y;
}

void IMenuBar::ShowInstructions(bool show) {
    show ? _bubble->ExpandTextBubble(kOpenBubblePlace, true) : _bubble->CollapseTextBubble();
}

float IMenuBar::ShowInstructionsWithCallback(std::function<void()> OnCancelled) {
    _OnCancelled = std::move(OnCancelled);
    ShowInstructions(true);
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
    EnableQuibButton(!lock);
}

void IMenuBar::OnInstructionButton() {
    if (_bubble->Can() && !_lock) ShowInstructions(!InstructionVisible());
}

void IMenuBar::OnHomeButton() {
    if (OnHomeCallback) OnHomeCallback();
}

}  // namespace quimbor
