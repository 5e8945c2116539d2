#pragma once

#include <list>
#include <unordered_map>

#include "engine/engine.h"
#include "engine/render/texture.h"
#include "engine/text/typeface.h"

namespace quimbor {

// The glyphs that have been drawn, each rasterised at about the size that it had on screen. When its pages are full,
// the one that has gone longest unused is thrown away.
class GlyphAtlas : public Service {
public:
    static constexpr size_t kPagesKept = 3;

    struct Glyph {
        // Valid for this frame. Null when the glyph has no ink.
        const Texture* texture = nullptr;
        Rect uv;
        // From the glyph's origin, in ems.
        Rect place;
    };

    Glyph Get(Font font, unsigned id, float pixelsPerEm);
    size_t PageCount() const { return _pages.size(); }
    void OnSceneChange() override;

private:
    struct Shelf {
        int top = 0, height = 0, filled = 0;
    };
    struct Page {
        Page();
        std::optional<glm::ivec2> Reserve(int width, int height);

        Texture texture;
        std::vector<Shelf> shelves;
        int64_t lastUsed = 0;
    };
    struct Entry {
        Glyph glyph;
        Page* page = nullptr;
    };

    Entry Add(const GlyphBitmap& bitmap, int pixelsPerEm);
    std::pair<Page*, glm::ivec2> Reserve(int width, int height);
    void DropStalePages();

    std::list<Page> _pages;
    std::unordered_map<uint64_t, Entry> _entries;
};

}  // namespace quimbor
