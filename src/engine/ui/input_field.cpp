/*
 * Update settles the focus and edits `text`; LateUpdate then copies it to the label, so changes
 * made by other code show as well.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "support/unicode.h"

namespace quimbor {

QUIMBOR_COMPONENT(InputField);

void InputField::Declare(Schema& schema) {
    schema.Field("text", text);
    schema.Field("interactable", interactable);
    schema.Field("password", password);
    schema.Field("label", _label);
    schema.Field("placeholder", _placeholder);
    schema.Field("characterLimit", _characterLimit);
}

void InputField::Update() {
    // Only a press moves the focus; between presses it stays where it was.
    if (Input::Down())
        _focused = node->Get<Renderer>()->LocalRect().Contains(node->ToLocal({Input::WorldPosition(), 0}));
    if (!interactable || Input::KeyDown(Key::Enter)) _focused = false;
    if (_focused) TakeKeys();
}

bool TypeInto(std::string& text, int characterLimit) {
    std::u32string typed = ToUtf32(Input::KeyDown(Key::Paste) ? Input::Clipboard() : Input::TypedText());
    // Drops everything below U+0020, such as tabs and line breaks in pasted text, which keeps the
    // field to one line.
    std::erase_if(typed, [](char32_t character) { return character < U' '; });
    const bool erasing = Input::KeyDown(Key::Backspace) && !text.empty();
    if (typed.empty() && !erasing) return false;
    std::u32string characters = ToUtf32(text);
    if (erasing) characters.pop_back();
    // The whole text is composed, not just the new part: an "e" followed by U+0301 becomes one
    // character and counts once towards the limit.
    characters = ToUtf32(Normalize(ToUtf8(characters + typed), NormalForm::Composed));
    const std::string before = text;
    text = ToUtf8(characters.substr(0, std::max(characterLimit, 0)));
    // Typing at the limit is cut off again, so it counts as no change.
    return text != before;
}

void InputField::TakeKeys() {
    if (TypeInto(text, _characterLimit) && onEdited) onEdited();
}

void InputField::LateUpdate() {
    _label->plain = true;
    _label->text = password ? ToUtf8(std::u32string(ToUtf32(text).size(), U'•')) : text;
    if (_placeholder) _placeholder->visible = text.empty();
}

}  // namespace quimbor
