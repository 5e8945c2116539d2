#pragma once

#include "engine/text/rich_text.h"

namespace quimbor {

// Applies this step's typing to a text: the characters typed or pasted, and one backspace. It keeps at most
// `characterLimit` characters (not bytes), composes accents typed apart, and gives whether the text changed.
bool TypeInto(std::string& text, int characterLimit);

// One line that a person types. A press on the renderer of its node gives it the keyboard; one elsewhere takes it away.
class InputField : public Component {
public:
    std::string text;
    bool interactable = true;
    // Shows dots in place of the characters.
    bool password = false;
    // Called when typing has changed the text.
    std::function<void()> onEdited;

    void Declare(Schema& schema) override;

    bool Focused() const { return _focused; }

private:
    void Update() override;
    void LateUpdate() override;
    void TakeKeys();

    Ref<RichText> _label;
    // Optional: shown while the text is empty.
    Ref<RichText> _placeholder;
    int _characterLimit = 100;
    bool _focused = false;
};

}  // namespace quimbor
