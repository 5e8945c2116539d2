/*
 * Passes each press to whatever listener is set at that moment, so OnClickCallback may be assigned
 * after creation.
 */
#include "activity_frame/labelled_button.h"

#include "engine/input/button.h"

namespace quimbor {

QUIMBOR_COMPONENT(IButton);

void IButton::OnCreate() {
    if (const Ref<Node> label = node->FindChild("Text")) _text = label->TryGet<RichText>();
    node->GetOrAdd<Button>()->onClick = [this] {
        if (OnClickCallback) OnClickCallback(node);
    };
}

void IButton::SetText(std::string text) {
    // Without a label the text is dropped.
    if (!_text) return;
    _text->text = std::move(text);
    _text->autoSize = true;
}

}  // namespace quimbor
