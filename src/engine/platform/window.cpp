#include "engine/platform/window.h"

#include <malloc.h>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/platform/input_events.h"
#include "engine/render/frame.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"

namespace quimbor {
namespace {

constexpr auto kStepLength = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::kStepsPerSecond;
// After a longer hold-up the game goes on from where it was, instead of racing to catch up.
constexpr int kMostStepsAFrame = 8;

// Left to itself, the allocator learns to keep blocks the size of a picture, and a pool of them for each thread.
void ReturnLargeBlocksToTheSystem() {
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_ARENA_MAX, 2);
}

}  // namespace

Window::Window(const char* title, bool fullScreen) {
    ReturnLargeBlocksToTheSystem();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    _window = TheService<Graphics>().OpenWindow(title, fullScreen);
    MeasureScreen();
    Audio::OpenDevice();
}

void Window::Run() {
    _nextStep = Clock::now();
    while (!Engine::Current().QuitRequested()) {
        SDL_Event event;
        if (_inBackground) {
            if (SDL_WaitEventTimeout(&event, 250)) Handle(event);
            continue;
        }
        std::this_thread::sleep_until(_nextStep);
        while (SDL_PollEvent(&event)) Handle(event);
        TakeDueSteps();
        Guarded(nullptr, ShowFrame);
    }
}

void Window::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return Engine::Current().RequestQuit();
    if (event.type != SDL_WINDOWEVENT) return QueueInputEvent(event, _window);
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: MeasureScreen(); return RedrawFrame();
        case SDL_WINDOWEVENT_EXPOSED: return RedrawFrame();
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return SetInBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_FOCUS_GAINED: return SetInBackground(false);
        default: return;
    }
}

void Window::MeasureScreen() {
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(_window, &width, &height);
    Screen::Resize(width, height);
}

// The sound is held inside the game's own notice, so that a pause the game makes or ends there is kept.
void Window::SetInBackground(bool inBackground) {
    if (std::exchange(_inBackground, inBackground) == inBackground) return;
    if (inBackground) {
        Engine::Current().SetInBackground(true);
        _soundWasPaused = Audio::Paused();
        Audio::SetPaused(true);
        // One more step lets the sound card hear of it.
        Engine::Current().Step();
    } else {
        Audio::SetPaused(_soundWasPaused);
        Engine::Current().SetInBackground(false);
        _nextStep = Clock::now();
        RedrawFrame();
    }
}

void Window::TakeDueSteps() {
    const Clock::time_point now = Clock::now();
    _nextStep = std::max(_nextStep, now - (kMostStepsAFrame - 1) * kStepLength);
    for (; _nextStep <= now; _nextStep += kStepLength) Engine::Current().Step();
}

}  // namespace quimbor
