/*
 * Gives the game a static face on the engine's one InputState. Input reads what the state holds
 * for this step, while InputQueue only appends events to its queue, so queueing a press does not
 * change what Input reports at once.
 */
#include "engine/input/input.h"

#include <SDL.h>

#include "engine/input/input_state.h"
#include "engine/render/camera.h"

namespace quimbor {
namespace {

using EventType = InputState::Event::Type;

// Looked up on each call, since the state goes with its engine. Without a running engine this
// throws.
InputState& State() {
    return TheService<InputState>();
}

// Without a window, as in the driver, the desktop's clipboard is left alone.
bool HasWindow() {
    // True only while one of the app's windows has the keyboard or the mouse, so a window without
    // either counts as none.
    return SDL_GetKeyboardFocus() || SDL_GetMouseFocus();
}

}  // namespace

bool Input::Down() {
    return State().pointer.phase == Touch::Phase::Began;
}

bool Input::Held() {
    // Began is included, so the step of Down counts as held, but the step of Up does not.
    return Down() || State().pointer.phase == Touch::Phase::Held;
}

bool Input::Up() {
    return State().pointer.phase == Touch::Phase::Ended;
}

Vec2 Input::Position() {
    return State().pointer.position;
}

Vec2 Input::Delta() {
    return State().pointer.delta;
}

Vec2 Input::WorldPosition() {
    return Camera::Main()->ScreenToWorld(Position());
}

float Input::Scroll() {
    return State().scroll;
}

std::vector<Touch> Input::Touches() {
    return State().touches;
}

bool Input::MultiTouch() {
    return State().multiTouch;
}

void Input::SetMultiTouch(bool on) {
    State().multiTouch = on;
}

// This refers to the state's own text; copy it to keep it.
const std::string& Input::TypedText() {
    return State().text;
}

bool Input::KeyDown(Key key) {
    return State().key == key;
}

std::string Input::Clipboard() {
    if (!HasWindow()) return State().clipboard;
    // SDL hands over the text, which must go back through SDL_free. It may be null, which reads as
    // empty.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Input::SetClipboard(const std::string& text) {
    // Kept here even when there is a window, so that Clipboard can return it when no window has
    // focus.
    State().clipboard = text;
    if (HasWindow()) SDL_SetClipboardText(text.c_str());
}

void Input::SetCursorVisible(bool visible) {
    // SDL's cursor needs its video part, which is not running without a window.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Input::SetModal(Ref<Node> node) {
    State().modal = node;
}

Ref<Node> Input::Modal() {
    const Ref<Node>& modal = State().modal;
    // A modal that is inactive is hidden from callers but not forgotten: it counts again once its
    // node is active.
    return modal && modal->Active() ? modal : nullptr;
}

void InputQueue::Press(Vec2 position, int finger) {
    State().queue.push_back({.type = EventType::Press, .finger = finger, .position = position});
}

void InputQueue::Move(Vec2 position, int finger) {
    State().queue.push_back({.type = EventType::Move, .finger = finger, .position = position});
}

void InputQueue::Release(int finger) {
    // Carries no position, so whoever takes the event must know where the finger was.
    State().queue.push_back({.type = EventType::Release, .finger = finger});
}

void InputQueue::Scroll(float notches) {
    // The notches travel in the y of `position`, which is no screen point here.
    State().queue.push_back({.type = EventType::Scroll, .position = {0, notches}});
}

void InputQueue::Type(std::string text) {
    State().queue.push_back({.type = EventType::Text, .text = std::move(text)});
}

void InputQueue::PressKey(Key key) {
    State().queue.push_back({.type = EventType::Key, .key = key});
}

bool InputQueue::Empty() {
    return State().queue.empty();
}

}  // namespace quimbor
