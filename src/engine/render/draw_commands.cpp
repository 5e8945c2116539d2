#include "engine/render/draw_commands.h"

#include <cstring>
#include <limits>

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
    Play(nullptr);
}

void DrawCommands::Play(const SDL_Rect& within) const {
    Play(&within);
}

void DrawCommands::Play(const SDL_Rect* within) const {
    SDL_Renderer* renderer = TheService<Graphics>().Renderer();
    size_t verticesStart = 0, indicesStart = 0;
    for (const Command& command : _commands) {
        switch (command.kind) {
            case Kind::Target:
                SDL_SetRenderTarget(renderer, command.texture.get());
                // Each target has its own clipping.
                SDL_RenderSetClipRect(renderer, within);
                break;
            case Kind::Clear:
                SDL_SetRenderDrawColor(renderer, command.color.r, command.color.g, command.color.b, command.color.a);
                // Clearing would ignore the clipping.
                if (!within) {
                    SDL_RenderClear(renderer);
                } else {
                    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                    SDL_RenderFillRect(renderer, within);
                }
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

std::optional<SDL_Rect> DrawCommands::Changes(const DrawCommands& before, const CardTexture& canvas) const {
    if (_commands.size() != before._commands.size()) return std::nullopt;
    Vec2 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
    const auto cover = [&](const SDL_Vertex& vertex) {
        least = glm::min(least, Vec2(vertex.position.x, vertex.position.y));
        most = glm::max(most, Vec2(vertex.position.x, vertex.position.y));
    };
    const CardTexture* target = nullptr;
    size_t verticesStart = 0, indicesStart = 0;
    for (size_t c = 0; c < _commands.size(); ++c) {
        const Command& command = _commands[c];
        const Command& old = before._commands[c];
        if (command.kind == Kind::Target) target = &command.texture;
        if (command.kind != Kind::Geometry || old.kind != Kind::Geometry) {
            if (command != old) return std::nullopt;
            continue;
        }
        if (command.verticesEnd != old.verticesEnd || command.indicesEnd != old.indicesEnd) return std::nullopt;
        const std::span vertices(_vertices.data() + verticesStart, command.verticesEnd - verticesStart);
        const std::span oldVertices(before._vertices.data() + verticesStart, vertices.size());
        const std::span indices(_indices.data() + indicesStart, command.indicesEnd - indicesStart);
        const std::span oldIndices(before._indices.data() + indicesStart, indices.size());
        const bool sameSheet = command.texture == old.texture && command.mode == old.mode;
        verticesStart = command.verticesEnd;
        indicesStart = command.indicesEnd;
        if (sameSheet && SameBytes(indices, oldIndices) && SameBytes(vertices, oldVertices)) continue;
        // What is drawn into another target may show anywhere.
        if (!target || *target != canvas) return std::nullopt;
        if (!sameSheet || !SameBytes(indices, oldIndices)) {
            std::ranges::for_each(vertices, cover);
            std::ranges::for_each(oldVertices, cover);
            continue;
        }
        // A command's indices count from its own first vertex.
        const auto same = [&](int corner) {
            return std::memcmp(&vertices[corner], &oldVertices[corner], sizeof(SDL_Vertex)) == 0;
        };
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const std::array corners{indices[i], indices[i + 1], indices[i + 2]};
            if (std::ranges::all_of(corners, same)) continue;
            for (const int corner : corners) {
                cover(vertices[corner]);
                cover(oldVertices[corner]);
            }
        }
    }
    if (least.x > most.x) return SDL_Rect{};
    // A pixel that a triangle's edge only grazes takes some of its colour.
    constexpr float kFar = 1e6f;
    const glm::ivec2 from = glm::clamp(glm::floor(least) - 1.0f, -kFar, kFar);
    const glm::ivec2 to = glm::clamp(glm::ceil(most) + 1.0f, -kFar, kFar);
    return SDL_Rect{from.x, from.y, to.x - from.x, to.y - from.y};
}

bool DrawCommands::Command::operator==(const Command& other) const {
    return kind == other.kind && texture == other.texture && color.r == other.color.r && color.g == other.color.g &&
           color.b == other.color.b && color.a == other.color.a && mode == other.mode &&
           verticesEnd == other.verticesEnd && indicesEnd == other.indicesEnd;
}

}  // namespace quimbor
