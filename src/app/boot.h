#pragma once

namespace quimbor {

// Starts the game in the running engine: its first scene is there after the next step.
void Boot();

}  // namespace quimbor
