#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/geometry.h"
#include "engine/render/graphics.h"

namespace quimbor {

// What one drawing asks of the graphics card, kept so that a frame can be compared with the one before it and played
// only when it differs: a still screen then costs the card nothing. It holds the textures that it names, so that none
// of them can be freed and another made in its place while it is kept.
class DrawCommands {
public:
    // No target is the window.
    void Target(CardTexture target);
    void Clear(SDL_Color color);
    void Geometry(CardTexture sheet, SDL_BlendMode mode, std::span<const SDL_Vertex> vertices,
                  std::span<const int> indices);

    // Leaves out the triangles that an opaque rectangle drawn later on the same target hides whole, and has opaque
    // pictures in full colour drawn without blending, which gives the same pixels for less work.
    void LeaveOutHidden();

    // Drops them all, and keeps the room they took for the next.
    void Forget();
    // Hands everything to the card, in order. Within areas, it changes no pixel outside them on any target.
    void Play() const;
    void Play(std::span<const SDL_Rect> areas) const;
    bool operator==(const DrawCommands& other) const;

    // Where on `canvas`, of `size` (no canvas is the window), the pictures of these commands and of `before` can
    // differ, when all that differs is triangles drawn on it: a few rectangles, so that changes far apart leave what
    // lies between them alone. None when anything else differs, and all must be drawn again.
    std::optional<std::vector<SDL_Rect>> Changes(const DrawCommands& before, const CardTexture& canvas,
                                                 glm::ivec2 size) const;

private:
    enum class Kind { Target, Clear, Geometry };
    struct Command {
        Kind kind;
        CardTexture texture;
        SDL_Color color{};
        SDL_BlendMode mode = SDL_BLENDMODE_NONE;
        // Every triangle shows its texture one texel to a pixel, moved by whole pixels.
        bool atOwnPixels = false;
        // Where its triangles end in the lists below.
        size_t verticesEnd = 0, indicesEnd = 0;

        bool operator==(const Command& other) const;
    };

    // One command, or one triangle of one.
    struct Step {
        const Command* command;
        SDL_Texture* target;
        const SDL_Vertex* vertices = nullptr;
        const int* corners = nullptr;

        bool operator==(const Step& other) const;
    };

    // The pixels that each command and each triangle can colour, and room for the triangles that reach one area.
    struct Reach {
        std::vector<SDL_Rect> commands, triangles;
        std::vector<int> indices;
    };

    // With `reach`, what lies wholly outside `within` is left out.
    void Play(const SDL_Rect* within, Reach* reach) const;
    const std::vector<Step>& Steps() const;

    std::vector<Command> _commands;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;

    // Room kept from frame to frame: a frame's lists are large, and making them anew at every step costs the system
    // more than filling them.
    struct Lists {
        std::vector<Command> commands;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;

        void Forget();
    };
    Lists _spare;
    mutable std::vector<Step> _steps;
};

}  // namespace quimbor
