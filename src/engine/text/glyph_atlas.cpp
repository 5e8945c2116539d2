#include "engine/text/glyph_atlas.h"

#include "engine/clock.h"

namespace quimbor {
namespace {

constexpr int kPageSide = 1024;
// Clear pixels around each glyph, so that filtering never reads its neighbour.
constexpr int kMargin = 2;
constexpr float kSmallestEm = 8;
constexpr float kLargestEm = 512;
constexpr float kSizesPerDoubling = 4;
constexpr int kShelfStep = 16;

// Sizes come in steps, so that a text that grows or shrinks makes few rasters.
int RasterSize(float pixelsPerEm) {
    const float doublings = std::log2(std::max(kSmallestEm, pixelsPerEm));
    const float size = std::exp2(std::ceil(doublings * kSizesPerDoubling) / kSizesPerDoubling);
    return static_cast<int>(std::min(size, kLargestEm));
}

}  // namespace

GlyphAtlas::Page::Page() : texture(kPageSide, kPageSide, Pixel{255, 255, 255, 0}) {}

std::optional<glm::ivec2> GlyphAtlas::Page::Reserve(int width, int height) {
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(
        shelves, [&](const Shelf& other) { return other.height == shelfHeight && other.filled + width <= kPageSide; });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        if (top + shelfHeight > kPageSide || width > kPageSide) return {};
        shelf = shelves.insert(shelves.end(), {top, shelfHeight});
    }
    return glm::ivec2(std::exchange(shelf->filled, shelf->filled + width), shelf->top);
}

GlyphAtlas::Glyph GlyphAtlas::Get(Font font, unsigned id, float pixelsPerEm) {
    const int size = RasterSize(pixelsPerEm);
    const uint64_t key = uint64_t{id} << 32 | size << 1 | (font == Font::Cursive);
    auto found = _entries.find(key);
    if (found == _entries.end()) found = _entries.emplace(key, Add(Typeface::Of(font).Rasterise(id, size), size)).first;
    if (found->second.page) found->second.page->lastUsed = Time::Frame();
    return found->second.glyph;
}

// Scenes share few sizes of letter, and a page takes 8 MB.
void GlyphAtlas::OnSceneChange() {
    _entries.clear();
    _pages.clear();
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphBitmap& bitmap, int pixelsPerEm) {
    if (bitmap.coverage.empty()) return {};
    const auto [page, slot] = Reserve(bitmap.width + 2 * kMargin, bitmap.height + 2 * kMargin);
    const glm::ivec2 corner = slot + kMargin;
    Bitmap& pixels = page->texture.Edit({corner.x, corner.y, bitmap.width, bitmap.height});
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            pixels.At(corner.x + x, corner.y + y).a = bitmap.coverage[y * bitmap.width + x];
        }
    }

    // One clear pixel is drawn all round, which keeps the edges smooth.
    const Vec2 size(bitmap.width + 2, bitmap.height + 2);
    const Vec2 uv = Vec2(corner - 1) / float{kPageSide};
    const Vec2 bottomLeft(bitmap.left - 1, bitmap.top - bitmap.height - 1);
    const auto em = static_cast<float>(pixelsPerEm);
    return {{&page->texture, {uv, uv + size / float{kPageSide}}, {bottomLeft / em, (bottomLeft + size) / em}}, page};
}

std::pair<GlyphAtlas::Page*, glm::ivec2> GlyphAtlas::Reserve(int width, int height) {
    for (Page& page : _pages) {
        if (const auto slot = page.Reserve(width, height)) return {&page, *slot};
    }
    DropStalePages();
    Page& fresh = _pages.emplace_back();
    return {&fresh, fresh.Reserve(width, height).value()};
}

// A page used in this frame stays, since triangles that use it may be waiting to be drawn.
void GlyphAtlas::DropStalePages() {
    while (_pages.size() >= kPagesKept) {
        const auto stalest = std::ranges::min_element(_pages, {}, &Page::lastUsed);
        if (stalest->lastUsed == Time::Frame()) return;
        std::erase_if(_entries, [&](const auto& entry) { return entry.second.page == &*stalest; });
        _pages.erase(stalest);
    }
}

}  // namespace quimbor
