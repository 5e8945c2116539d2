#pragma once

#include "engine/scene/component.h"

namespace quimbor {

// A keyboard drawn on the screen, on which the child types one line: the Spanish letters with ñ, the accented vowels
// and ü, a capital key and a delete key. Each press of a key changes the text by one character at most. While it is
// open a physical keyboard types into it too. It judges nothing: its owner reads Text() every frame. Its template is
// Prefabs/UI/Keyboard.
//
//     keyboard->Open(box->text, 6, {box->node, paw->node});
//     if (keyboard->IsOpen()) box->text = keyboard->Text();
class OnScreenKeyboard : public Component {
public:
    // Called when a key has changed the text.
    std::function<void()> onEdited;

    // Shows the keyboard holding `text`, which it cuts to `characterLimit` characters (not bytes). It stands at the
    // bottom of the screen, or else under the menu bar, wherever it covers none of `keepClear`.
    void Open(std::string text, int characterLimit, const std::vector<Ref<Node>>& keepClear = {});
    void Close();
    bool IsOpen() const { return node->Active(); }

    const std::string& Text() const { return _text; }
    // Cut to the limit, like what is typed.
    void SetText(std::string text);
    int CharacterLimit() const { return _characterLimit; }

    // Whether the letter keys type capitals. The capital key switches it; it starts off at each opening.
    bool Capital() const { return _capital; }

    // The key of that name: a letter, "Capital" or "Delete". Null if there is none.
    Ref<Node> Key(std::string_view name) const;

    void Declare(Schema& schema) override;

private:
    void OnCreate() override;
    void Update() override;
    void OnKey(Ref<Node> key);
    void ShowCapital();
    void Edited();

    std::string _text;
    int _characterLimit = 0;
    bool _capital = false;
    // Of the keyboard's root when it stands at the bottom, and when it stands under the menu bar.
    float _bottomY = -223, _topY = 112;
};

}  // namespace quimbor
