/*
 * Edits one line of UTF-8 text, converting it to UTF-32 for each key so that the limit counts
 * characters. Open sets the limit, cuts the text and picks one of two heights. Input arrives
 * through OnKey from the drawn keys and through Update from a physical keyboard, and both report a
 * change through Edited; Open and SetText change the text without reporting. ShowCapital has to
 * follow each change of _capital, or the labels would show the wrong case.
 */
#include "widgets/on_screen_keyboard.h"

#include "engine/collision/collider.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "engine/ui/input_field.h"
#include "support/unicode.h"

namespace quimbor {
namespace {

constexpr auto kCapital = "Capital";
constexpr auto kDelete = "Delete";

// What a node takes of the screen: its collider's box, or else its picture's.
Rect AreaOf(Ref<Node> node) {
    if (const Ref<Collider> collider = node->TryGet<Collider>()) return collider->WorldBounds().Flat();
    if (const Ref<Renderer> renderer = node->TryGet<Renderer>()) return renderer->WorldBounds().Flat();
    // Starts as a point at the node's position, which the result therefore always includes. With
    // no renderer in the tree it stays a point.
    Rect area = Rect::Around(Vec2(node->Position()), Vec2(0));
    for (const Ref<Renderer>& part : node->GetAllInTree<Renderer>()) {
        const Rect drawn = part->WorldBounds().Flat();
        area = {glm::min(area.min, drawn.min), glm::max(area.max, drawn.max)};
    }
    return area;
}

std::string Cut(std::string text, int characterLimit) {
    // Composed first, so that an n followed by a combining tilde counts as one character and the
    // cut can't part them.
    const std::u32string characters = ToUtf32(Normalize(text, NormalForm::Composed));
    // A negative limit counts as 0; converted to an unsigned length it would let the whole text
    // through.
    return ToUtf8(characters.substr(0, std::max(characterLimit, 0)));
}

}  // namespace

QUIMBOR_COMPONENT(OnScreenKeyboard);

void OnScreenKeyboard::Declare(Schema& schema) {
    schema.Field("bottomY", _bottomY);
    schema.Field("topY", _topY);
    schema.Message("OnKey", &OnScreenKeyboard::OnKey);
}

void OnScreenKeyboard::OnCreate() {
    ShowCapital();
}

Ref<Node> OnScreenKeyboard::Key(std::string_view name) const {
    return node->FindChild(fmt::format("Keys/{}", name));
}

void OnScreenKeyboard::Open(std::string text, int characterLimit, const std::vector<Ref<Node>>& keepClear) {
    _characterLimit = characterLimit;
    _text = Cut(std::move(text), characterLimit);
    _capital = false;
    ShowCapital();
    node->SetActive(true);
    const Rect panel = AreaOf(node->Child("Panel"));
    // Tries a height without moving the keyboard: with the root at 112, testing -223 shifts the
    // panel's box by -335. Null entries in keepClear are passed over.
    const auto coversNone = [&](float y) {
        const Vec2 shift(0, y - node->Position().y);
        const Rect there{panel.min + shift, panel.max + shift};
        return std::ranges::none_of(keepClear, [&](Ref<Node> clear) { return clear && there.Overlaps(AreaOf(clear)); });
    };
    // The bottom is preferred, even when both places cover something. The top is taken only if it
    // is clear and the bottom is not.
    const float y = coversNone(_bottomY) || !coversNone(_topY) ? _bottomY : _topY;
    node->SetPosition({node->Position().x, y, node->Position().z});
}

void OnScreenKeyboard::Close() {
    node->SetActive(false);
}

void OnScreenKeyboard::SetText(std::string text) {
    _text = Cut(std::move(text), _characterLimit);
}

// A physical keyboard, while nothing modal holds the game.
void OnScreenKeyboard::Update() {
    if (Input::Modal()) return;
    if (TypeInto(_text, _characterLimit)) Edited();
}

void OnScreenKeyboard::OnKey(Ref<Node> key) {
    if (key->name == kCapital) {
        _capital = !_capital;
        // Returns before Edited, because the text has not changed.
        return ShowCapital();
    }
    std::u32string characters = ToUtf32(_text);
    if (key->name == kDelete) {
        if (characters.empty()) return;
        characters.pop_back();
    } else {
        // A full line ignores letters but can still be shortened, since delete is handled before
        // this. Returning here also keeps onEdited from being called for nothing.
        if (std::ssize(characters) >= _characterLimit) return;
        const std::u32string letter = ToUtf32(key->name);
        // Any other key whose name is longer than one character types nothing.
        if (letter.size() != 1) return;
        characters += _capital ? ToUpper(letter.front()) : letter.front();
    }
    _text = ToUtf8(characters);
    Edited();
}

void OnScreenKeyboard::Edited() {
    if (onEdited) onEdited();
}

// The letters show the case that they type, and the capital key is lit while it is on.
void OnScreenKeyboard::ShowCapital() {
    const Ref<Node> keys = node->FindChild("Keys");
    if (!keys) return;
    for (const Ref<Node>& key : keys->Children()) {
        if (key->name == kCapital) {
            if (const Ref<Node> on = key->FindChild("On")) on->SetActive(_capital);
            continue;
        }
        const Ref<Node> label = key->FindChild("Label");
        if (key->name == kDelete || !label) continue;
        // Only the label changes case. The node keeps its name, which OnKey types from and Key()
        // searches by.
        label->Get<RichText>()->text = _capital ? ToUpper(key->name) : key->name;
    }
}

}  // namespace quimbor
