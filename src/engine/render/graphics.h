#pragma once

#include <SDL.h>
#include <memory>
#include <span>

#include "engine/engine.h"
#include "engine/render/bitmap.h"

namespace quimbor {

// Everything on the graphics card has its colours multiplied by its alpha, which keeps scaled edges free of dark
// fringes. A card texture keeps its renderer alive.
using CardTexture = std::shared_ptr<SDL_Texture>;

// Every pixel of a texture so marked is opaque, so that what it covers in full colour need not be drawn.
void MarkOpaque(const CardTexture& texture);
bool IsOpaque(SDL_Texture* texture);

// The graphics card, through the game's window or, when there is none, through an unseen one that is opened on first
// use. It is the engine's own: game code draws with renderers.
class Graphics : public Service {
public:
    // Both throw an error for the user when there is no display or no OpenGL.
    SDL_Window* OpenWindow(const char* title, bool fullScreen);
    SDL_Renderer* Renderer();

    // Shows what has been drawn on the window. Where the window keeps its drawing, only `parts` of it are copied to the
    // screen, and the rest stays as the last frame left it; elsewhere the whole is shown, and what the window held
    // before is lost.
    void Show(std::span<const SDL_Rect> parts);
    // With software OpenGL, copying the whole window to the screen at every frame costs more than drawing a small part
    // of it. On a graphics card the whole is shown, in step with the screen's refresh.
    bool KeepsWindowDrawing() const { return _copyPart != nullptr || _keepsFront; }

    // For a check of what a window shows where there is none: the unseen window then keeps its drawing as a window on
    // software OpenGL does, and each part shown is copied onto a picture kept in its front's place.
    void KeepFrontPicture();
    // What the screen shows now: the kept picture, or a real window's own drawing, from which the parts shown were
    // copied to the screen. Only where the window keeps its drawing.
    const Bitmap& Front();

    CardTexture MakeTexture(int width, int height, SDL_TextureAccess access,
                            SDL_PixelFormatEnum format = SDL_PIXELFORMAT_RGBA32);

    // The software OpenGL keeps, in each of the frames that it may still be drawing, the last target drawn on and the
    // textures read, so that textures destroyed with a scene keep their memory until that frame is drawn again. Empty
    // drawings into small targets of the card's own let them go; the target in use stays.
    void LetGoOfDestroyedTextures();

    // Counts the changes to what is on the card other than by a frame's own drawing: pixels put on it, drawings into a
    // target. A frame that asks the same as the last one shows the same only while this stays.
    uint64_t changes = 0;

private:
    void Open(const char* title, Uint32 flags);
    void FindPartialCopy();

    SDL_Window* _window = nullptr;
    std::shared_ptr<SDL_Renderer> _renderer;
    CardTexture _blanks[2];
    CardTexture _blankPicture, _blankFilm;
    // GLX's copy of a rectangle of the window's drawing to the screen, where the driver has it.
    void (*_copyPart)(void* display, unsigned long drawable, int x, int y, int width, int height) = nullptr;
    void* _display = nullptr;
    unsigned long _drawable = 0;
    // Copies the window's drawing, or a part of it, to the same place in the kept front picture.
    void ReadWindow(const SDL_Rect* part);

    bool _keepsFront = false;
    Bitmap _front;
};

}  // namespace quimbor
