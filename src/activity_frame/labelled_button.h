#pragma once

#include "engine/text/rich_text.h"

namespace quimbor {

// A button that tells one listener of its presses. Its label, if it has one, is its child Text.
class IButton : public Component {
public:
    std::function<void(Ref<Node> button)> OnClickCallback;

    std::string Text() const { return _text ? _text->text : "NO_TEXT_BOX"; }
    void SetText(std::string text);

private:
    void OnCreate() override;

    Ref<RichText> _text;
};

}  // namespace quimbor
