/*
 * Opens fonts with FreeType, shapes text into glyphs with HarfBuzz, and renders single glyphs as
 * coverage bitmaps. Of opens a font when it is first asked for and keeps it in an engine service.
 * Shape measures in ems, so one shaping serves every size, while Rasterise works in pixels and
 * takes the glyph ids that Shape returns.
 */
#include "engine/text/typeface.h"

#include <hb-ft.h>

#include "engine/engine.h"

namespace quimbor {
namespace {

template <class T, auto Release>
using Handle = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

struct Typefaces : Service {
    std::optional<Typeface> print;
    std::optional<Typeface> cursive;
};

}  // namespace

// Members are destroyed in reverse order, so the shaper goes first and the library last. The order
// matters, as a FreeType face must not outlive its library.
struct Typeface::Handles {
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    Handle<FT_FaceRec_, FT_Done_Face> face;
    Handle<hb_font_t, hb_font_destroy> shaper;
};

// The fonts' own line heights leave room for stacked accents that Spanish does not have.
Typeface& Typeface::Of(Font font) {
    // If opening a font throws, its optional stays empty and the next call tries again.
    auto& faces = TheService<Typefaces>();
    const auto file = [](const char* name) { return Engine::Current().Options().catalogue / "fonts" / name; };
    if (font == Font::Print) return faces.print ? *faces.print : faces.print.emplace(file("print.ttf"), 0.95f, 0.3f);
    return faces.cursive ? *faces.cursive : faces.cursive.emplace(file("cursive.woff"), 1.2f, 0.65f);
}

Typeface::Typeface(const std::filesystem::path& file, float ascent, float descent)
    : ascent(ascent), descent(descent), _handles(std::make_unique<Handles>()) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // Each handle takes ownership as soon as its object exists, so the throw below leaks nothing.
    if (FT_Init_FreeType(&library) == 0) _handles->library.reset(library);
    if (!library || FT_New_Face(library, file.c_str(), 0, &face) != 0) {
        throw std::runtime_error("cannot read the font " + file.string());
    }
    _handles->face.reset(face);
    // HarfBuzz holds its own references to the face, so this handle can end with the constructor.
    const Handle<hb_face_t, hb_face_destroy> tables(hb_ft_face_create_referenced(face));
    _handles->shaper.reset(hb_font_create(tables.get()));
}

Typeface::~Typeface() = default;

std::vector<ShapedGlyph> Typeface::Shape(std::u32string_view text) const {
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    const std::vector<uint32_t> codes(text.begin(), text.end());
    // Gives each code point its index as its cluster, from which `character` is read below.
    hb_buffer_add_utf32(buffer.get(), codes.data(), static_cast<int>(codes.size()), 0, static_cast<int>(codes.size()));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("es", -1));
    // A child must see, and be able to tap, the "f" and the "i" apart.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    // HarfBuzz's other default features stay on, contextual alternates among them.
    hb_shape(_handles->shaper.get(), buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // A new HarfBuzz font is scaled to its units per em: with 1000 of them, an advance of 550
    // becomes 0.55.
    const float em = _handles->face->units_per_EM;
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        hb_glyph_extents_t ink{};
        hb_font_get_glyph_extents(_handles->shaper.get(), infos[i].codepoint, &ink);
        // HarfBuzz measures ink downwards from its top, so `height` is negative and the sum is the
        // bottom edge.
        glyphs.push_back({.id = infos[i].codepoint,
                          .character = static_cast<int>(infos[i].cluster),
                          .offset = Vec2(places[i].x_offset, places[i].y_offset) / em,
                          .advance = places[i].x_advance / em,
                          .ink = {Vec2(ink.x_bearing, ink.y_bearing + ink.height) / em,
                                  Vec2(ink.x_bearing + ink.width, ink.y_bearing) / em}});
    }
    return glyphs;
}

GlyphBitmap Typeface::Rasterise(unsigned glyph, int pixelsPerEm) {
    FT_Face face = _handles->face.get();
    FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
    // Without embedded bitmaps the outline itself is rendered, one byte of coverage per pixel. A
    // glyph that fails gives an empty bitmap.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), face->glyph->bitmap_left,
                       face->glyph->bitmap_top};
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows may be padded to `pitch` bytes; copying only `width` of each packs them tightly.
        const uint8_t* row = source.buffer + y * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

}  // namespace quimbor
