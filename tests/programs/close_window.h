#pragma once

#include <string>

namespace quimbor {

// Asks an X window to close, as its close button would.
void CloseWindow(const std::string& display, unsigned long window);

}  // namespace quimbor
