/*
 * Opens an SDL window, visible or hidden, with its renderer, makes textures for it and brings what
 * was drawn to the screen. Renderer opens the hidden window when no renderer exists yet, so a
 * visible one has to be opened before anything draws. OpenWindow then lets FindPartialCopy decide
 * whether single rectangles can be copied to the screen, and Show and Front act on that answer or
 * on KeepFrontPicture. Front, and Show with a kept front, leave the window as the render target,
 * while LetGoOfDestroyedTextures puts back the target it found.
 */
#include "engine/render/graphics.h"

#include <fmt/format.h>

#include "engine/render/screen.h"

namespace quimbor {
namespace {

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

// With no display SDL falls back on a driver that shows nothing, where the game would run unseen.
bool FellBackOnNoDisplay() {
    // The video subsystem has to be up by now: before that SDL gives null, from which no
    // string_view can be made.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in the environment was asked for, so it does not count as a fallback.
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

// What a texture's user data points at when it is opaque.
const char kOpaque = 0;

}  // namespace

// The mark is the address of kOpaque. Its value is never read, and nothing writes through the cast
// pointer.
void MarkOpaque(const CardTexture& texture) {
    SDL_SetTextureUserData(texture.get(), const_cast<char*>(&kOpaque));
}

bool IsOpaque(SDL_Texture* texture) {
    return texture && SDL_GetTextureUserData(texture) == &kOpaque;
}

SDL_Window* Graphics::OpenWindow(const char* title, bool fullScreen) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
    if (FellBackOnNoDisplay()) {
        // SDL counts the starts of a subsystem, so this takes back the one above before the error
        // leaves.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display to open a window on");
    }
    Open(title, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    // This needs the OpenGL context that creating the renderer made current.
    FindPartialCopy();
    return _window;
}

SDL_Renderer* Graphics::Renderer() {
    if (!_renderer) {
        // SDL picks its driver while it starts, so the hint comes first. Its priority lets it win
        // over the environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Without this SDL catches SIGINT and SIGTERM and turns them into quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot draw off screen");
        Open("", SDL_WINDOW_HIDDEN);
    }
    return _renderer.get();
}

void Graphics::Open(const char* title, Uint32 flags) {
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::kDesignSize.x,
                                          Screen::kDesignSize.y, flags | SDL_WINDOW_OPENGL);
    const Uint32 vsync = flags & SDL_WINDOW_HIDDEN ? 0 : SDL_RENDERER_PRESENTVSYNC;
    // A failed window leaves the renderer null too, so one check covers both.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsync) : nullptr;
    if (!renderer) Fail("cannot draw with OpenGL");

    // The graphics driver stays loaded until the process ends: unloading it leaks what it allocated.
    SDL_GL_LoadLibrary(nullptr);
    _window = window;
    // The renderer goes before its window. Textures hold copies of this pointer, so both last
    // until the last texture is gone.
    _renderer.reset(renderer, [window](SDL_Renderer* finished) {
        SDL_DestroyRenderer(finished);
        SDL_DestroyWindow(window);
    });
}

// Each early return leaves _copyPart null, and Show then presents the whole window.
void Graphics::FindPartialCopy() {
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return;
    const auto glString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const auto display = reinterpret_cast<void* (*)()>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    const auto drawable = reinterpret_cast<unsigned long (*)()>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    const auto extensions =
        reinterpret_cast<const char* (*)(void*, int)>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    if (!glString || !display || !drawable || !extensions || !display() || !drawable()) return;
    constexpr unsigned kGlRenderer = 0x1F01;
    const std::string_view renderer = glString(kGlRenderer) ? glString(kGlRenderer) : "";
    // Both names belong to Mesa's software renderers.
    const bool software = renderer.find("llvmpipe") != renderer.npos || renderer.find("softpipe") != renderer.npos;
    const std::string_view offered = extensions(display(), 0) ? extensions(display(), 0) : "";
    if (!software || offered.find("GLX_MESA_copy_sub_buffer") == offered.npos) return;
    // An address may be returned even for a function that the driver lacks, which is why the list
    // of extensions is asked first.
    _copyPart = reinterpret_cast<decltype(_copyPart)>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    _display = display();
    _drawable = drawable();
}

void Graphics::Show(std::span<const SDL_Rect> parts) {
    if (_keepsFront) {
        // SDL reads pixels back from the current render target, which may still be a texture.
        SDL_SetRenderTarget(Renderer(), nullptr);
        for (const SDL_Rect& part : parts) ReadWindow(&part);
        return;
    }
    if (!_copyPart) return SDL_RenderPresent(Renderer());
    if (parts.empty()) return;
    // SDL batches its drawing, and the GLX copy bypasses SDL, so the batch has to reach OpenGL
    // first.
    SDL_RenderFlush(Renderer());
    int height = 0;
    // In a window 720 pixels high, a part at y 100 and 50 high starts 720 - 100 - 50 = 570 from
    // the bottom.
    SDL_GetWindowSizeInPixels(_window, nullptr, &height);
    // GLX counts from the bottom of the window.
    for (const SDL_Rect& part : parts) _copyPart(_display, _drawable, part.x, height - part.y - part.h, part.w, part.h);
}

void Graphics::KeepFrontPicture() {
    if (_keepsFront) return;
    if (_window && !(SDL_GetWindowFlags(_window) & SDL_WINDOW_HIDDEN)) {
        throw std::runtime_error("only the unseen window can be made to keep its drawing");
    }
    // Called for its effect: it opens the unseen window if there is none, so that _window is set
    // below.
    Renderer();
    SDL_SetWindowSize(_window, Screen::Width(), Screen::Height());
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(Renderer(), &width, &height);
    _front = Bitmap(width, height);
    _keepsFront = true;
}

const Bitmap& Graphics::Front() {
    if (_keepsFront) return _front;
    if (!_copyPart) throw std::runtime_error("this window does not keep its drawing");
    // The window's own drawing, kept from frame to frame, from which the parts shown are copied to the screen.
    SDL_RenderFlush(Renderer());
    SDL_SetRenderTarget(Renderer(), nullptr);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(Renderer(), &width, &height);
    // The caller holds a reference to this same picture, so the next Front or Show may change what
    // it sees.
    if (_front.Width() != width || _front.Height() != height) _front = Bitmap(width, height);
    ReadWindow(nullptr);
    return _front;
}

void Graphics::ReadWindow(const SDL_Rect* part) {
    Pixel* const at = part ? &_front.At(part->x, part->y) : _front.Pixels().data();
    // The pitch is a whole row of the front picture even for a part, so that each row of the part
    // lands below the one before.
    if (SDL_RenderReadPixels(Renderer(), part, SDL_PIXELFORMAT_RGBA32, at, _front.Width() * sizeof(Pixel))) {
        Fail("cannot read the window back");
    }
}

CardTexture Graphics::MakeTexture(int width, int height, SDL_TextureAccess access, SDL_PixelFormatEnum format) {
    SDL_Texture* texture = SDL_CreateTexture(Renderer(), format, access, width, height);
    if (!texture) Fail(fmt::format("cannot make a texture of {} x {}", width, height));
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // The deleter holds the renderer just to keep it alive, since destroying a renderer frees its
    // textures as well.
    return {texture, [renderer = _renderer](SDL_Texture* finished) { SDL_DestroyTexture(finished); }};
}

void Graphics::LetGoOfDestroyedTextures() {
    // More than the frames that the software OpenGL keeps in flight.
    constexpr int kDrawings = 8;
    SDL_Renderer* renderer = Renderer();
    for (CardTexture& blank : _blanks) {
        if (!blank) blank = MakeTexture(1, 1, SDL_TEXTUREACCESS_TARGET);
    }
    if (!_blankPicture) _blankPicture = MakeTexture(2, 2, SDL_TEXTUREACCESS_STATIC);
    if (!_blankFilm) _blankFilm = MakeTexture(2, 2, SDL_TEXTUREACCESS_STREAMING, SDL_PIXELFORMAT_IYUV);
    SDL_Texture* const target = SDL_GetRenderTarget(renderer);
    // Each change of target hands the drawing so far to the drawing threads as a frame of its own; a picture and a
    // film's planes take the place of the textures that the last frames read.
    for (int i = 0; i < kDrawings; ++i) {
        // Two targets take turns because setting the same one again would change nothing. Over
        // four rounds each target reads both the picture and the film: target 0 in rounds 0 and 2,
        // target 1 in rounds 1 and 3.
        SDL_SetRenderTarget(renderer, _blanks[i % 2].get());
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, (i % 4 < 2 ? _blankPicture : _blankFilm).get(), nullptr, nullptr);
    }
    SDL_SetRenderTarget(renderer, target);
}

}  // namespace quimbor
