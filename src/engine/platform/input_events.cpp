/*
 * Turns SDL events into calls on InputQueue. Mouse and finger positions both become a share of the
 * window and then a screen point, so the two kinds of pointer agree. Keys are looked up in tables
 * and dropped when they are not there, while typed text arrives by its own event.
 */
#include "engine/platform/input_events.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace quimbor {
namespace {

// `share` runs from (0, 0) at the window's top left to (1, 1).
Vec2 ScreenPoint(Vec2 share) {
    return Screen::FlipY(share * Screen::Size());
}

// Mouse events come in window units, which on a dense display are not pixels, so the window's own
// size divides them. At x = 400 in a window 800 wide the share is 0.5, which is pixel 800 of a
// screen 1600 pixels wide.
Vec2 MousePoint(int x, int y, SDL_Window* window) {
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return ScreenPoint(Vec2(x, y) / Vec2(size));
}

// The mask keeps 24 bits of SDL's 64-bit id, so that adding 1 cannot overflow an int or give 0.
void QueueFinger(const SDL_TouchFingerEvent& touch) {
    // Finger 0 is the mouse.
    const int finger = 1 + static_cast<int>(touch.fingerId & 0xFFFFFF);
    const Vec2 point = ScreenPoint({touch.x, touch.y});
    if (touch.type == SDL_FINGERDOWN) return InputQueue::Press(point, finger);
    // A lift also moves the finger first, so that the release happens at the point where it left
    // the glass.
    InputQueue::Move(point, finger);
    if (touch.type == SDL_FINGERUP) InputQueue::Release(finger);
}

void QueueKey(const SDL_Keysym& pressed) {
    static const std::map<SDL_Keycode, Key> kPlain{
        {SDLK_ESCAPE, Key::Escape},  {SDLK_AC_BACK, Key::Escape}, {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},      {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End}};
    static const std::map<SDL_Keycode, Key> kWithControl{{SDLK_c, Key::Copy}, {SDLK_v, Key::Paste}};

    // With Ctrl held only its own table is searched, so Ctrl+Left queues nothing.
    const auto& keys = pressed.mod & KMOD_CTRL ? kWithControl : kPlain;
    if (const auto key = keys.find(pressed.sym); key != keys.end()) InputQueue::PressKey(key->second);
}

}  // namespace

void QueueInputEvent(const SDL_Event& event, SDL_Window* window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                InputQueue::Press(MousePoint(event.button.x, event.button.y, window));
            }
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) InputQueue::Release();
            return;
        case SDL_MOUSEMOTION: return InputQueue::Move(MousePoint(event.motion.x, event.motion.y, window));
        case SDL_MOUSEWHEEL: return InputQueue::Scroll(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return QueueFinger(event.tfinger);
        case SDL_TEXTINPUT: return InputQueue::Type(event.text.text);
        case SDL_KEYDOWN: return QueueKey(event.key.keysym);
        default: return;
    }
}

}  // namespace quimbor
