/*
 * Slides buttons between the origin and the places they had at creation, which are recorded once
 * and matched to the buttons by index. Hiding turns input off before the movement starts, while
 * showing does not turn it on.
 */
#include "templates/letters/button_row.h"

#include "engine/tween/tween.h"

namespace quimbor {

QUIMBOR_COMPONENT(ButtonRow);

void ButtonRow::OnCreate() {
    _buttons = node->Children();
    for (const Ref<Node>& button : _buttons) _places.push_back(button->localPosition);
}

void ButtonRow::Keep(size_t count) {
    // Dropping from the back keeps the remaining buttons at the same index as their places.
    for (; _buttons.size() > count; _buttons.pop_back()) _buttons.back()->SetActive(false);
}

void ButtonRow::Show(bool show, std::function<void()> onCompleted) {
    if (!show) Enable(false);
    for (size_t index = 0; const Ref<Node>& button : _buttons) {
        const Vec2 place = _places.at(index++);
        // The index has already moved on: with three buttons it is 3 at the last one. With none,
        // onCompleted is not called.
        const bool last = index == _buttons.size();
        const auto settle = [button, show, last, onCompleted] {
            button->SetActive(show);
            if (last && onCompleted) onCompleted();
        };
        if (show) button->SetActive(true);
        Tween::MoveTo(button, show ? place : Vec2(0),
                      {.time = kSeconds, .ease = Ease::Linear, .local = true, .onComplete = settle});
    }
}

void ButtonRow::HideAtOnce() {
    Enable(false);
    for (const Ref<Node>& button : _buttons) {
        // A tween still running could move the button away from the origin again.
        Tween::Stop(button);
        button->localPosition = {0, 0, button->localPosition.z};
        button->SetActive(false);
    }
}

void ButtonRow::Enable(bool enable) {
    for (const Ref<Node>& button : _buttons) button->Get<Button>()->SetEnabled(enable);
}

void ButtonRow::OnClick(const std::function<void(size_t)>& listener) {
    for (size_t index = 0; const Ref<Node>& button : node->Children()) {
        button->Get<Button>()->onClick = [listener, index] { listener(index); };
        ++index;
    }
}

}  // namespace quimbor
