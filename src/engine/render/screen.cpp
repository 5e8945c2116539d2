/*
 * Keeps the pixel size in a service of the engine, which the static functions share.
 */
#include "engine/render/screen.h"

#include "engine/engine.h"

namespace quimbor {
namespace {

struct ScreenSize : Service {
    glm::ivec2 pixels = Screen::kDesignSize;
};

}  // namespace

int Screen::Width() {
    return TheService<ScreenSize>().pixels.x;
}

int Screen::Height() {
    return TheService<ScreenSize>().pixels.y;
}

void Screen::Resize(int width, int height) {
    // At least 1 by 1, so that Aspect never divides by zero.
    TheService<ScreenSize>().pixels = glm::max(glm::ivec2(width, height), 1);
}

}  // namespace quimbor
