#pragma once

#include <chrono>

struct SDL_Window;
union SDL_Event;

namespace quimbor {

// The game's window, and the loop that steps the running engine by the wall clock.
class Window {
public:
    // Also opens the sound card. Throws an error for the user when there is no display.
    Window(const char* title, bool fullScreen);

    // Until the window is closed, the process is interrupted or the game asks to quit.
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    void Handle(const SDL_Event& event);
    void MeasureScreen();
    void SetInBackground(bool inBackground);
    void TakeDueSteps();

    SDL_Window* _window;
    Clock::time_point _nextStep;
    bool _inBackground = false;
    bool _soundWasPaused = false;
};

}  // namespace quimbor
