#pragma once

#include <SDL.h>

namespace quimbor {

// Passes on to Input what the mouse, a finger or the keyboard did in the window. Other events are ignored.
void QueueInputEvent(const SDL_Event& event, SDL_Window* window);

}  // namespace quimbor
