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

std::vector<DrawCommands::Step> DrawCommands::Steps() const {
    std::vector<Step> steps;
    steps.reserve(_commands.size() + _indices.size() / 3);
    SDL_Texture* target = nullptr;
    size_t verticesStart = 0, indicesStart = 0;
    for (const Command& command : _commands) {
        if (command.kind == Kind::Target) target = command.texture.get();
        if (command.kind != Kind::Geometry) {
            steps.push_back({&command, target});
            continue;
        }
        for (size_t i = indicesStart; i + 2 < command.indicesEnd; i += 3) {
            steps.push_back({&command, target, _vertices.data() + verticesStart, _indices.data() + i});
        }
        verticesStart = command.verticesEnd;
        indicesStart = command.indicesEnd;
    }
    return steps;
}

bool DrawCommands::Step::operator==(const Step& other) const {
    const Command& a = *command;
    const Command& b = *other.command;
    if (a.kind != b.kind || target != other.target || a.texture != b.texture) return false;
    if (a.kind == Kind::Clear) return std::memcmp(&a.color, &b.color, sizeof(SDL_Color)) == 0;
    if (a.kind == Kind::Target) return true;
    if (a.mode != b.mode) return false;
    for (int corner = 0; corner < 3; ++corner) {
        const SDL_Vertex& mine = vertices[corners[corner]];
        if (std::memcmp(&mine, &other.vertices[other.corners[corner]], sizeof(SDL_Vertex)) != 0) return false;
    }
    return true;
}

std::optional<SDL_Rect> DrawCommands::Changes(const DrawCommands& before, const CardTexture& canvas) const {
    // Whatever is drawn in the same order before and after what differs stays as it was everywhere else.
    const std::vector<Step> now = Steps(), then = before.Steps();
    size_t first = 0, last = 0;
    while (first < std::min(now.size(), then.size()) && now[first] == then[first]) ++first;
    while (last < std::min(now.size(), then.size()) - first &&
           now[now.size() - 1 - last] == then[then.size() - 1 - last]) {
        ++last;
    }

    Vec2 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
    for (const auto& steps : {std::span(now), std::span(then)}) {
        for (const Step& step : steps.subspan(first, steps.size() - first - last)) {
            // What is drawn into another target may show anywhere.
            if (step.command->kind != Kind::Geometry || step.target != canvas.get()) return std::nullopt;
            for (int corner = 0; corner < 3; ++corner) {
                const SDL_FPoint& at = step.vertices[step.corners[corner]].position;
                least = glm::min(least, Vec2(at.x, at.y));
                most = glm::max(most, Vec2(at.x, at.y));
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
