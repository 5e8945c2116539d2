#include "engine/render/draw_commands.h"

#include <cstring>
#include <limits>
#include <map>
#include <tuple>

namespace quimbor {
namespace {

bool SameBytes(const auto& a, const auto& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0;
}

constexpr Rect kNowhere{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};

void Include(Rect& rect, const SDL_FPoint& at) {
    rect = {glm::min(rect.min, Vec2(at.x, at.y)), glm::max(rect.max, Vec2(at.x, at.y))};
}

bool Within(const Rect& inner, const Rect& outer) {
    return glm::all(glm::greaterThanEqual(inner.min, outer.min)) && glm::all(glm::lessThanEqual(inner.max, outer.max));
}

float Area(const Rect& rect) {
    return rect.Size().x * rect.Size().y;
}

constexpr float kFar = 1e6f;

// The pixels that a triangle within `rect` can colour: one that its edge only grazes takes some of its colour.
SDL_Rect Pixels(const Rect& rect) {
    if (rect.min.x > rect.max.x) return {};
    const glm::ivec2 from = glm::clamp(glm::floor(rect.min) - 1.0f, -kFar, kFar);
    const glm::ivec2 to = glm::clamp(glm::ceil(rect.max) + 1.0f, -kFar, kFar);
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

int64_t Area(const SDL_Rect& rect) {
    return int64_t{rect.w} * rect.h;
}

// Each rectangle drawn again costs a pass over the commands that reach it, as much as filling about this many pixels.
constexpr int64_t kPixelsARectangleCosts = 64 * 64;
constexpr size_t kMostRectangles = 64;

// How much more it costs to fill both as one.
int64_t JoiningCost(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both;
    SDL_UnionRect(&a, &b, &both);
    return Area(both) - Area(a) - Area(b);
}

// Triangles come in order, those of one picture side by side: most join the last rectangle.
void Add(std::vector<SDL_Rect>& rects, const SDL_Rect& rect) {
    if (SDL_RectEmpty(&rect)) return;
    if (!rects.empty() && JoiningCost(rects.back(), rect) <= kPixelsARectangleCosts) {
        SDL_UnionRect(&rects.back(), &rect, &rects.back());
    } else {
        rects.push_back(rect);
    }
}

// Rectangles that would cost more apart than together are joined, the cheapest first, and at most a few are left.
std::vector<SDL_Rect> Joined(std::vector<SDL_Rect> rects) {
    // Choosing among many, each time among every pair, would cost more than it saves: those whose middles share a
    // square of the screen are joined first.
    if (rects.size() > kMostRectangles) {
        constexpr int kSquare = 160;
        std::map<std::pair<int, int>, SDL_Rect> squares;
        for (const SDL_Rect& rect : rects) {
            const std::pair square((rect.x + rect.w / 2) / kSquare, (rect.y + rect.h / 2) / kSquare);
            const auto [at, added] = squares.try_emplace(square, rect);
            if (!added) SDL_UnionRect(&at->second, &rect, &at->second);
        }
        rects.clear();
        for (const auto& [square, rect] : squares) rects.push_back(rect);
    }
    while (rects.size() > 1) {
        size_t best = 0, with = 1;
        int64_t cheapest = std::numeric_limits<int64_t>::max();
        for (size_t i = 0; i < rects.size(); ++i) {
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const int64_t cost = JoiningCost(rects[i], rects[j]);
                if (cost < cheapest) std::tie(cheapest, best, with) = std::tuple(cost, i, j);
            }
        }
        if (cheapest > kPixelsARectangleCosts && rects.size() <= kMostRectangles) break;
        SDL_UnionRect(&rects[best], &rects[with], &rects[best]);
        rects.erase(rects.begin() + static_cast<ptrdiff_t>(with));
    }
    return rects;
}

// Hidden behind something is only what lies whole under large opaque rectangles; a few of them suffice.
constexpr float kSmallestCover = 64 * 64;
constexpr size_t kMostCovers = 16;

bool PaintsOpaque(SDL_BlendMode mode) {
    static const SDL_BlendMode over =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return mode == over || mode == SDL_BLENDMODE_NONE;
}

// The pixels that two triangles, as a quad's, cover whole when they make an upright rectangle: those whose centres are
// inside it.
std::optional<Rect> Rectangle(const SDL_Vertex* vertices, const int* corners) {
    Rect bounds = kNowhere;
    float area = 0;
    for (int triangle = 0; triangle < 2; ++triangle) {
        const SDL_FPoint* p[3];
        for (int corner = 0; corner < 3; ++corner) {
            p[corner] = &vertices[corners[triangle * 3 + corner]].position;
            Include(bounds, *p[corner]);
        }
        area += std::abs((p[1]->x - p[0]->x) * (p[2]->y - p[0]->y) - (p[2]->x - p[0]->x) * (p[1]->y - p[0]->y)) / 2;
    }
    for (int corner = 0; corner < 6; ++corner) {
        const SDL_FPoint& at = vertices[corners[corner]].position;
        if ((at.x != bounds.min.x && at.x != bounds.max.x) || (at.y != bounds.min.y && at.y != bounds.max.y)) {
            return std::nullopt;
        }
    }
    if (std::abs(area - Area(bounds)) > 0.01f * Area(bounds)) return std::nullopt;
    bounds.min += 0.5f;
    bounds.max -= 0.5f;
    return bounds;
}

// Whether each triangle shows its texture one texel to a pixel, moved by whole pixels: there the nearest texel is the
// colour that smoothing gives, for less work. Only opaque pictures are so drawn, the large ones that fill most pixels:
// pictures that share a sheet, some moving and some not, would make the card change its sampling many times a frame.
bool AtOwnPixels(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    int width = 0, height = 0;
    if (!IsOpaque(texture) || SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) return false;
    constexpr float kNear = 1e-3f;
    const Vec2 size(width, height);
    const auto moved = [&](int corner) {
        const SDL_Vertex& vertex = vertices[corner];
        return Vec2(vertex.position.x, vertex.position.y) - Vec2(vertex.tex_coord.x, vertex.tex_coord.y) * size;
    };
    for (size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
        const Vec2 by = moved(indices[corner]);
        if (glm::any(glm::greaterThan(glm::abs(by - glm::round(by)), Vec2(kNear)))) return false;
        for (size_t k = 1; k < 3; ++k) {
            if (glm::any(glm::greaterThan(glm::abs(moved(indices[corner + k]) - by), Vec2(kNear)))) return false;
        }
    }
    return true;
}

// A texture's sampling is the card's state, not a drawing's: what was asked of it before is drawn first.
void Sample(SDL_Renderer* renderer, SDL_Texture* texture, SDL_ScaleMode mode) {
    if (SDL_ScaleMode now; SDL_GetTextureScaleMode(texture, &now) == 0 && now == mode) return;
    SDL_RenderFlush(renderer);
    SDL_SetTextureScaleMode(texture, mode);
}

// The centres of a target's pixels: nothing beyond them is seen.
Rect Seen(SDL_Texture* target) {
    int width = 0, height = 0;
    if (target) {
        SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
    } else {
        SDL_GetRendererOutputSize(TheService<Graphics>().Renderer(), &width, &height);
    }
    return {Vec2(0.5f), Vec2(width, height) - 0.5f};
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
    const bool atOwnPixels = AtOwnPixels(sheet.get(), vertices, indices);
    _commands.push_back({.kind = Kind::Geometry,
                         .texture = std::move(sheet),
                         .mode = mode,
                         .atOwnPixels = atOwnPixels,
                         .verticesEnd = _vertices.size(),
                         .indicesEnd = _indices.size()});
}

void DrawCommands::LeaveOutHidden() {
    // Where each command's triangles start, and the target it draws on.
    struct Span {
        SDL_Texture* target;
        size_t vertices, indices;
    };
    std::vector<Span> spans(_commands.size());
    Span at{};
    for (size_t i = 0; i < _commands.size(); ++i) {
        const Command& command = _commands[i];
        if (command.kind == Kind::Target) at.target = command.texture.get();
        spans[i] = at;
        if (command.kind == Kind::Geometry) at = {at.target, command.verticesEnd, command.indicesEnd};
    }

    // From the last drawn to the first, the covers met so far on a target hide what was drawn on it before them, where
    // it is seen: within the target's edges. What lies wholly beyond them is left to the card, which drops it for less
    // than rewriting the lists would cost.
    std::map<SDL_Texture*, std::vector<Rect>> covers;
    std::map<SDL_Texture*, Rect> seen;
    std::vector<bool> hidden(_indices.size() / 3);
    std::vector<bool> clearHidden(_commands.size());
    bool anyHidden = false;
    const auto isHidden = [](Rect bounds, const Rect& within, const std::vector<Rect>& over) {
        bounds = {glm::max(bounds.min, within.min), glm::min(bounds.max, within.max)};
        if (glm::any(glm::greaterThan(bounds.min, bounds.max))) return false;
        return std::ranges::any_of(over, [&](const Rect& cover) { return Within(bounds, cover); });
    };
    for (size_t i = _commands.size(); i-- > 0;) {
        Command& command = _commands[i];
        std::vector<Rect>& over = covers[spans[i].target];
        if (command.kind == Kind::Target) continue;
        const auto [at, added] = seen.try_emplace(spans[i].target);
        if (added) at->second = Seen(spans[i].target);
        const Rect& within = at->second;
        if (command.kind == Kind::Clear) {
            clearHidden[i] = isHidden(within, within, over);
            anyHidden |= clearHidden[i];
            over.assign(1, Rect{Vec2(-kFar), Vec2(kFar)});
            continue;
        }
        // What was drawn on a target before it is read, as a layer laid over another, shows.
        if (const auto read = covers.find(command.texture.get()); command.texture && read != covers.end()) {
            read->second.clear();
        }
        const SDL_Vertex* vertices = _vertices.data() + spans[i].vertices;
        const size_t from = spans[i].indices, to = command.indicesEnd;
        for (size_t corner = from; corner + 2 < to; corner += 3) {
            Rect bounds = kNowhere;
            for (size_t k = 0; k < 3; ++k) Include(bounds, vertices[_indices[corner + k]].position);
            hidden[corner / 3] = isHidden(bounds, within, over);
            anyHidden |= hidden[corner / 3];
        }
        const bool opaque = (!command.texture || IsOpaque(command.texture.get())) && PaintsOpaque(command.mode) &&
                            std::ranges::all_of(std::span(vertices, command.verticesEnd - spans[i].vertices),
                                                [](const SDL_Vertex& vertex) { return vertex.color.a == 255; });
        if (!opaque) continue;
        command.mode = SDL_BLENDMODE_NONE;
        for (size_t corner = from; corner + 5 < to && over.size() < kMostCovers; corner += 6) {
            const std::optional<Rect> cover = Rectangle(vertices, &_indices[corner]);
            if (cover && Area(*cover) >= kSmallestCover) over.push_back(*cover);
        }
    }
    if (!anyHidden) return;

    // The triangles that are left, and the commands that still have some with their vertices.
    std::vector<SDL_Vertex>& vertices = _spare.vertices;
    std::vector<int>& indices = _spare.indices;
    std::vector<Command>& commands = _spare.commands;
    for (size_t i = 0; i < _commands.size(); ++i) {
        if (clearHidden[i]) continue;
        Command command = std::move(_commands[i]);
        if (command.kind == Kind::Geometry) {
            const size_t before = indices.size();
            for (size_t corner = spans[i].indices; corner + 2 < command.indicesEnd; corner += 3) {
                if (!hidden[corner / 3]) indices.insert(indices.end(), &_indices[corner], &_indices[corner] + 3);
            }
            if (indices.size() == before) continue;
            vertices.insert(vertices.end(), _vertices.begin() + spans[i].vertices,
                            _vertices.begin() + command.verticesEnd);
            command.verticesEnd = vertices.size();
            command.indicesEnd = indices.size();
        }
        commands.push_back(std::move(command));
    }
    std::swap(_vertices, vertices);
    std::swap(_indices, indices);
    std::swap(_commands, commands);
    _spare.Forget();
}

void DrawCommands::Forget() {
    _commands.clear();
    _vertices.clear();
    _indices.clear();
}

void DrawCommands::Lists::Forget() {
    commands.clear();
    vertices.clear();
    indices.clear();
}

void DrawCommands::Play() const {
    Play(nullptr, nullptr);
}

void DrawCommands::Play(std::span<const SDL_Rect> areas) const {
    Reach reach;
    reach.commands.reserve(_commands.size());
    reach.triangles.reserve(_indices.size() / 3);
    size_t verticesStart = 0, indicesStart = 0;
    for (const Command& command : _commands) {
        Rect around = kNowhere;
        if (command.kind != Kind::Geometry) {
            reach.commands.push_back({});
            continue;
        }
        for (size_t corner = indicesStart; corner + 2 < command.indicesEnd; corner += 3) {
            Rect triangle = kNowhere;
            for (size_t k = 0; k < 3; ++k) Include(triangle, _vertices[verticesStart + _indices[corner + k]].position);
            reach.triangles.push_back(Pixels(triangle));
            around = {glm::min(around.min, triangle.min), glm::max(around.max, triangle.max)};
        }
        reach.commands.push_back(Pixels(around));
        verticesStart = command.verticesEnd;
        indicesStart = command.indicesEnd;
    }
    for (const SDL_Rect& area : areas) Play(&area, &reach);
}

void DrawCommands::Play(const SDL_Rect* within, Reach* reach) const {
    SDL_Renderer* renderer = TheService<Graphics>().Renderer();
    size_t verticesStart = 0, indicesStart = 0;
    for (size_t i = 0; i < _commands.size(); ++i) {
        const Command& command = _commands[i];
        switch (command.kind) {
            case Kind::Target:
                SDL_SetRenderTarget(renderer, command.texture.get());
                // Each target has its own clipping. The card's scissor is counted from the bottom on the window and
                // from the top on a texture, and SDL sets it again only when the rectangle changes: so it is first
                // switched off, lest the window keep a texture's rectangle, which lies elsewhere on it.
                SDL_RenderSetClipRect(renderer, nullptr);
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
            case Kind::Geometry: {
                // Within an area only the triangles that reach it are handed over: the card takes a copy of each.
                std::span<const int> indices(_indices.data() + indicesStart, command.indicesEnd - indicesStart);
                if (reach) {
                    reach->indices.clear();
                    if (SDL_HasIntersection(within, &reach->commands[i])) {
                        for (size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
                            if (SDL_HasIntersection(within, &reach->triangles[(indicesStart + corner) / 3])) {
                                reach->indices.insert(reach->indices.end(), &indices[corner], &indices[corner] + 3);
                            }
                        }
                    }
                    indices = reach->indices;
                }
                if (!indices.empty()) {
                    SDL_SetRenderDrawBlendMode(renderer, command.mode);
                    if (command.texture) {
                        SDL_SetTextureBlendMode(command.texture.get(), command.mode);
                        Sample(renderer, command.texture.get(),
                               command.atOwnPixels ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
                    }
                    SDL_RenderGeometry(renderer, command.texture.get(), _vertices.data() + verticesStart,
                                       static_cast<int>(command.verticesEnd - verticesStart), indices.data(),
                                       static_cast<int>(indices.size()));
                }
                verticesStart = command.verticesEnd;
                indicesStart = command.indicesEnd;
                break;
            }
        }
    }
}

bool DrawCommands::operator==(const DrawCommands& other) const {
    return _commands == other._commands && SameBytes(_vertices, other._vertices) && SameBytes(_indices, other._indices);
}

const std::vector<DrawCommands::Step>& DrawCommands::Steps() const {
    std::vector<Step>& steps = _steps;
    steps.clear();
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

std::optional<std::vector<SDL_Rect>> DrawCommands::Changes(const DrawCommands& before, const CardTexture& canvas,
                                                           glm::ivec2 size) const {
    // Whatever is drawn in the same order before and after what differs stays as it was everywhere else.
    const std::vector<Step>& now = Steps();
    const std::vector<Step>& then = before.Steps();
    size_t first = 0, last = 0;
    while (first < std::min(now.size(), then.size()) && now[first] == then[first]) ++first;
    while (last < std::min(now.size(), then.size()) - first &&
           now[now.size() - 1 - last] == then[then.size() - 1 - last]) {
        ++last;
    }
    const std::span<const Step> nowDiffering = std::span(now).subspan(first, now.size() - first - last);
    const std::span<const Step> thenDiffering = std::span(then).subspan(first, then.size() - first - last);

    const SDL_Rect whole{0, 0, size.x, size.y};
    std::vector<SDL_Rect> changed;
    // What is drawn into another target may show anywhere.
    const auto add = [&](const Step& step) {
        if (step.command->kind != Kind::Geometry || step.target != canvas.get()) return false;
        Rect bounds = kNowhere;
        for (int corner = 0; corner < 3; ++corner) Include(bounds, step.vertices[step.corners[corner]].position);
        const SDL_Rect pixels = Pixels(bounds);
        if (SDL_Rect seen; SDL_IntersectRect(&pixels, &whole, &seen)) Add(changed, seen);
        return true;
    };
    if (nowDiffering.size() == thenDiffering.size()) {
        // A triangle drawn at the same place in the order, as it was, leaves every pixel that no changed one touches
        // as it was.
        for (size_t i = 0; i < nowDiffering.size(); ++i) {
            if (nowDiffering[i] == thenDiffering[i]) continue;
            if (!add(nowDiffering[i]) || !add(thenDiffering[i])) return std::nullopt;
        }
    } else {
        for (const auto& steps : {nowDiffering, thenDiffering}) {
            if (!std::ranges::all_of(steps, add)) return std::nullopt;
        }
    }
    return Joined(std::move(changed));
}

bool DrawCommands::Command::operator==(const Command& other) const {
    return kind == other.kind && texture == other.texture && color.r == other.color.r && color.g == other.color.g &&
           color.b == other.color.b && color.a == other.color.a && mode == other.mode &&
           verticesEnd == other.verticesEnd && indicesEnd == other.indicesEnd;
}

}  // namespace quimbor
