/*
 * Turns meshes into batches of triangles and writes them to DrawCommands. Draw moves a mesh to
 * target space, leaves it out if it is out of view, finds its texture's sheet and adds it to the
 * batch, cut by the clip planes if needed. A batch grows until the sheet or blend changes, a layer
 * begins or ends, or Flush is called, so the last mesh needs a Flush after it. Layers form a stack
 * with the real target at the bottom, and EndLayer paints the top one onto the one below.
 */
#include "engine/render/card_painter.h"

#include "engine/render/texture_store.h"

namespace quimbor {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();
// Inside out, so that the first point joined to it becomes the whole extent. If nothing is joined,
// min stays beyond max, which EndLayer takes as empty.
constexpr Rect kNowhere{Vec2(kFar), Vec2(-kFar)};
constexpr Rect kWholeSheet{{0, 0}, {1, 1}};

// The sheets for layers, kept from frame to frame until the scene changes.
class LayerSheets : public Service {
public:
    CardTexture Get(size_t depth, glm::ivec2 size) {
        // A window that is being resized must not leave a sheet behind for each size.
        if (_sheets.size() > kMostKept) _sheets.clear();
        // The depth is part of the key because nested layers of one size are in use together and
        // need a sheet each.
        CardTexture& sheet = _sheets[{depth, size.x, size.y}];
        if (!sheet) sheet = TheService<Graphics>().MakeTexture(size.x, size.y, SDL_TEXTUREACCESS_TARGET);
        return sheet;
    }
    void OnSceneChange() override { _sheets.clear(); }

private:
    static constexpr size_t kMostKept = 4;
    std::map<std::tuple<size_t, int, int>, CardTexture> _sheets;
};

// The factors expect premultiplied paint. Atop leaves the ground's alpha as it was: paint alpha a
// on ground alpha g gives a*g + g*(1-a) = g.
SDL_BlendMode ModeOf(Blend blend) {
    const auto mode = [](SDL_BlendFactor paint, SDL_BlendFactor ground) {
        return SDL_ComposeCustomBlendMode(paint, ground, SDL_BLENDOPERATION_ADD, paint, ground, SDL_BLENDOPERATION_ADD);
    };
    if (blend == Blend::Stencil) return mode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
    return mode(blend == Blend::Atop ? SDL_BLENDFACTOR_DST_ALPHA : SDL_BLENDFACTOR_ONE,
                SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

SDL_Color Premultiplied(Color color) {
    const float alpha = Clamp01(color.a);
    const Pixel pixel = Pixel::From(color * Color{alpha, alpha, alpha, 1});
    return {pixel.r, pixel.g, pixel.b, pixel.a};
}

float Distance(const ClipPlane& plane, const Vertex& vertex) {
    return glm::dot(plane, glm::vec4(vertex.position, 1));
}

// Cuts a convex polygon by one plane, walking its edges in order. A triangle comes out with three
// or four corners, or with none if it lies wholly outside.
std::vector<Vertex> Clipped(const std::vector<Vertex>& polygon, const ClipPlane& plane) {
    std::vector<Vertex> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float before = Distance(plane, from);
        const float after = Distance(plane, to);
        if (before >= 0) kept.push_back(from);
        if ((before >= 0) == (after >= 0)) continue;
        // The signs differ here, so the divisor is not zero. Distances of 3 and -1 give t = 0.75.
        const float t = before / (before - after);
        kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
    }
    return kept;
}

// How many of the texture's pixels fall on one of the target's, along the edge where it is squeezed least: a card in
// mid-flip stays sharp.
float Shrink(std::span<const Vertex> vertices, std::span<const int> indices, const Texture& texture) {
    const Vec2 pixels(texture.Width(), texture.Height());
    float least = kFar;
    // The first two edges of the first triangle are compared; later ones count only while no
    // usable edge has been found.
    for (size_t i = 0; i + 1 < indices.size() && (i < 2 || least == kFar); ++i) {
        const Vertex& from = vertices[indices[i]];
        const Vertex& to = vertices[indices[i + 1]];
        const float drawn = glm::distance(Vec2(from.position), Vec2(to.position));
        // 200 texels drawn over 100 pixels give 2, and over 50 pixels give 4; the 2 is kept.
        if (drawn > 0 && from.uv != to.uv) least = std::min(least, glm::length((from.uv - to.uv) * pixels) / drawn);
    }
    return least;
}

}  // namespace

CardPainter::CardPainter(DrawCommands& commands, CardTexture target, glm::ivec2 size, float pixelsPerUnit,
                         Color background)
    : _commands(commands), _size(size), _pixelsPerUnit(pixelsPerUnit) {
    _layers.push_back({std::move(target), kNowhere});
    // Read from the layer, since the parameter has been moved from.
    Clear(_layers.back().target, background);
}

void CardPainter::Draw(const Mesh& mesh, const Texture* texture) {
    _placed = mesh.vertices;
    Rect extent = kNowhere;
    bool needsClipping = false;
    for (Vertex& vertex : _placed) {
        vertex.position = toTarget * glm::vec4(vertex.position, 1);
        // The sum is not finite if either coordinate is infinite or not a number, so one test
        // serves for both.
        if (!std::isfinite(vertex.position.x + vertex.position.y)) return;
        extent = {glm::min(extent.min, Vec2(vertex.position)), glm::max(extent.max, Vec2(vertex.position))};
        // The planes are in target space too, as they are tested against vertices already moved.
        for (const ClipPlane& plane : clipPlanes) needsClipping |= Distance(plane, vertex) < 0;
    }
    // What is out of view is not even decoded.
    if (!extent.Overlaps({{0, 0}, _size}) || extent.Size().x == 0 || extent.Size().y == 0) return;

    Placement placement;
    if (texture) {
        placement = TheService<TextureStore>().Place(*texture, Shrink(_placed, mesh.indices, *texture));
        // A texture that lives on this painter's own target is skipped: it cannot be read while it
        // is drawn on.
        if (!placement.sheet || placement.sheet == _layers.front().target) return;
    }
    // This comes before the vertices are added, as it may write down the old batch, which belongs
    // to another sheet or blend.
    Use(placement.sheet, blend);
    needsClipping ? AddClipped(mesh.indices, placement.uv) : AddWhole(_placed, mesh.indices, placement.uv);
}

void CardPainter::BeginLayer() {
    // What is waiting belongs to the target below, so it goes out before the target changes.
    Flush();
    _layers.push_back({TheService<LayerSheets>().Get(_layers.size(), _size), kNowhere});
    Clear(_layers.back().target, colors::kClear);
}

void CardPainter::EndLayer() {
    Flush();
    // A copy, because the layer is popped while its sheet and extent are still needed.
    const Layer layer = _layers.back();
    _layers.pop_back();
    _commands.Target(_layers.back().target);

    const Vec2 size = _size;
    // Rounded outward to whole pixels and kept on the target: 10.3 to 50.2 becomes 10 to 51.
    const Rect area{glm::max(glm::floor(layer.painted.min), 0.0f), glm::min(glm::ceil(layer.painted.max), size)};
    if (area.min.x >= area.max.x || area.min.y >= area.max.y) return;
    Mesh quad;
    quad.AddQuad(area, colors::kWhite);
    // The sheet is as large as the target, so each pixel lands where it was painted.
    for (Vertex& vertex : quad.vertices) vertex.uv = Vec2(vertex.position) / size;
    Use(layer.target, Blend::Over);
    // The layer is popped by now, so this widens the painted extent of the one below, as nested
    // layers need.
    AddWhole(quad.vertices, quad.indices, kWholeSheet);
    Flush();
}

// The sheet and blend are kept, so a following mesh that uses the same ones goes on without a
// change.
void CardPainter::Flush() {
    if (!_batchIndices.empty()) _commands.Geometry(_batchSheet, ModeOf(_batchBlend), _batchVertices, _batchIndices);
    _batchVertices.clear();
    _batchIndices.clear();
}

void CardPainter::Use(const CardTexture& sheet, Blend mode) {
    if (sheet == _batchSheet && mode == _batchBlend) return;
    Flush();
    _batchSheet = sheet;
    _batchBlend = mode;
}

void CardPainter::Clear(const CardTexture& target, Color color) {
    _commands.Target(target);
    _commands.Clear(Premultiplied(color));
}

void CardPainter::AddWhole(std::span<const Vertex> vertices, std::span<const int> indices, const Rect& uv) {
    // Indices count from the mesh's own first vertex: with 4 vertices already in the batch, index
    // 2 becomes 6.
    const int first = static_cast<int>(_batchVertices.size());
    Rect& painted = _layers.back().painted;
    for (const Vertex& vertex : vertices) {
        const Vec2 point = vertex.position;
        // Clamped first, so that a mesh does not reach into its neighbours on the sheet. On a part
        // from 0.25 to 0.5, a uv of 0.5 lands at 0.375.
        const Vec2 onSheet = glm::min(uv.min + glm::clamp(vertex.uv, 0.0f, 1.0f) * uv.Size(), 1.0f);
        _batchVertices.push_back({{point.x, point.y}, Premultiplied(vertex.color), {onSheet.x, onSheet.y}});
        painted = {glm::min(painted.min, point), glm::max(painted.max, point)};
    }
    for (int index : indices) _batchIndices.push_back(first + index);
}

// Reads the corners from _placed, so Draw must have filled it for this mesh.
void CardPainter::AddClipped(std::span<const int> indices, const Rect& uv) {
    std::vector<int> fan;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::vector polygon{_placed[indices[i]], _placed[indices[i + 1]], _placed[indices[i + 2]]};
        for (const ClipPlane& plane : clipPlanes) {
            const auto outside = [&](const Vertex& vertex) { return Distance(plane, vertex) < 0; };
            if (std::ranges::any_of(polygon, outside)) polygon = Clipped(polygon, plane);
        }
        fan.clear();
        // Cutting keeps the polygon convex, so a fan from corner 0 fills it: four corners give 0,
        // 1, 2 and 0, 2, 3. An empty polygon adds nothing.
        for (int corner = 2; corner < std::ssize(polygon); ++corner) fan.insert(fan.end(), {0, corner - 1, corner});
        AddWhole(polygon, fan, uv);
    }
}

}  // namespace quimbor
