#include "engine/render/draw_commands.h"

#include <cstring>

namespace quimbor {
namespace {

bool SameBytes(const auto& a, const auto& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0;
}

}  // namespace

void DrawCommands::Target(CardTexture target) {
    _commands.push_back({.kind = Kind::Target, .texture = std::move(target)});
}

void DrawCommands::Clear(SDL_Color color) {
    _commands.push_back({.kind = Kind::Clear, .color = color});
}

void DrawCommands::Geometry(CardTexture sheet, SDL_BlendMode mode, std::span<const SDL_Vertex> vertices,
                            std::span<const int> indices) {
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    _indices.insert(_indices.end(), indices.begin(), indices.end());
    _commands.push_back({.kind = Kind::Geometry,
                         .texture = std::move(sheet),
                         .mode = mode,
                         .verticesEnd = _vertices.size(),
                         .indicesEnd = _indices.size()});
}

void DrawCommands::Forget() {
    _commands.clear();
    _vertices.clear();
    _indices.clear();
}

void DrawCommands::Play() const {
    SDL_Renderer* renderer = TheService<Graphics>().Renderer();
    size_t verticesStart = 0, indicesStart = 0;
    for (const Command& command : _commands) {
        switch (command.kind) {
            case Kind::Target: SDL_SetRenderTarget(renderer, command.texture.get()); break;
            case Kind::Clear:
                SDL_SetRenderDrawColor(renderer, command.color.r, command.color.g, command.color.b, command.color.a);
                SDL_RenderClear(renderer);
                break;
            case Kind::Geometry:
                SDL_SetRenderDrawBlendMode(renderer, command.mode);
                if (command.texture) SDL_SetTextureBlendMode(command.texture.get(), command.mode);
                SDL_RenderGeometry(renderer, command.texture.get(), _vertices.data() + verticesStart,
                                   static_cast<int>(command.verticesEnd - verticesStart),
                                   _indices.data() + indicesStart, static_cast<int>(command.indicesEnd - indicesStart));
                verticesStart = command.verticesEnd;
                indicesStart = command.indicesEnd;
                break;
        }
    }
}

bool DrawCommands::operator==(const DrawCommands& other) const {
    return _commands == other._commands && SameBytes(_vertices, other._vertices) && SameBytes(_indices, other._indices);
}

bool DrawCommands::Command::operator==(const Command& other) const {
    return kind == other.kind && texture == other.texture && color.r == other.color.r && color.g == other.color.g &&
           color.b == other.color.b && color.a == other.color.a && mode == other.mode &&
           verticesEnd == other.verticesEnd && indicesEnd == other.indicesEnd;
}

}  // namespace quimbor
