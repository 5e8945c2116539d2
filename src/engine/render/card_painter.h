#pragma once

#include "engine/render/draw_commands.h"
#include "engine/render/mesh.h"

namespace quimbor {

// How paint meets what is already there.
enum class Blend {
    Over,
    // Over, but only where something is already painted.
    Atop,
    // Keeps what is there only where the paint is opaque.
    Stencil,
};

// A point p is kept where dot(plane, (p, 1)) >= 0.
using ClipPlane = glm::vec4;

// Paints meshes on one target of the graphics card, in as few batches as their order allows, by writing down what the
// card is to do. It works in target space: pixels from the top left, with the depth as z.
class CardPainter : public Painter {
public:
    // With no target it paints on the window.
    CardPainter(DrawCommands& commands, CardTexture target, glm::ivec2 size, float pixelsPerUnit, Color background);

    // These hold for the meshes that follow.
    Mat4 toTarget{1};
    std::vector<ClipPlane> clipPlanes;
    Blend blend = Blend::Over;

    void Draw(const Mesh& mesh, const Texture* texture) override;
    float PixelsPerUnit() const override { return _pixelsPerUnit; }

    // What is painted between these two is put together apart, on a clear sheet, and then laid over the rest.
    void BeginLayer();
    void EndLayer();
    // Writes down what is still waiting.
    void Flush();

private:
    struct Layer {
        CardTexture target;
        // Around all that was painted on it.
        Rect painted;
    };

    void Use(const CardTexture& sheet, Blend mode);
    void Clear(const CardTexture& target, Color color);
    void AddWhole(std::span<const Vertex> vertices, std::span<const int> indices, const Rect& uv);
    void AddClipped(std::span<const int> indices, const Rect& uv);

    DrawCommands& _commands;
    glm::ivec2 _size;
    float _pixelsPerUnit;
    std::vector<Layer> _layers;
    // The mesh being drawn, in target space.
    std::vector<Vertex> _placed;

    CardTexture _batchSheet;
    Blend _batchBlend = Blend::Over;
    std::vector<SDL_Vertex> _batchVertices;
    std::vector<int> _batchIndices;
};

}  // namespace quimbor
