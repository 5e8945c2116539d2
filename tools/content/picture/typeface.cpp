/*
 * Turns text into drawings made of glyph outlines. The constructor unpacks a font file with
 * FreeType and sets up a HarfBuzz font over the bytes. Both writing methods first refuse text with
 * missing glyphs, then let HarfBuzz shape it and send the outlines through callbacks into a cairo
 * path on a scratch canvas. They measure that path in font units, wrap it in a drawing centred on
 * the origin, and scale one em to the asked size last. The hash given to each drawing covers the
 * font, the text and the colours, so whatever else changes the ink must be added to it.
 */
#include "content/picture/typeface.h"

#include <hb-ft.h>
#include <sstream>
#include FT_TRUETYPE_TABLES_H

#include "content/build/job.h"
#include "support/files.h"
#include "support/unicode.h"

namespace quimbor::content {
namespace {

// In ems.
constexpr double kLineHeight = 1.4;
// How far a line's baseline lies below the line's own middle, so that letters look centred though
// most of their height is above the baseline.
constexpr double kBaselineBelowMiddle = 0.28;

using Path = std::shared_ptr<cairo_path_t>;

cairo_t* AsCanvas(void* data) {
    return static_cast<cairo_t*>(data);
}

// HarfBuzz hands back the data pointer given to it with each outline, which here must be the cairo
// canvas. Quadratic curves need no callback, as HarfBuzz turns them into cubic ones when none is
// set. Nor does closing a contour: cairo closes open contours itself when it fills.
hb_draw_funcs_t* MakeTracer() {
    hb_draw_funcs_t* tracer = hb_draw_funcs_create();
    hb_draw_funcs_set_move_to_func(
        tracer, [](auto, void* to, auto, float x, float y, auto) { cairo_move_to(AsCanvas(to), x, y); }, {}, {});
    hb_draw_funcs_set_line_to_func(
        tracer, [](auto, void* to, auto, float x, float y, auto) { cairo_line_to(AsCanvas(to), x, y); }, {}, {});
    hb_draw_funcs_set_cubic_to_func(tracer,
                                    [](auto, void* to, auto, float x1, float y1, float x2, float y2, float x, float y,
                                       auto) { cairo_curve_to(AsCanvas(to), x1, y1, x2, y2, x, y); },
                                    {}, {});
    hb_draw_funcs_make_immutable(tracer);
    return tracer;
}

// The font's plain tables: HarfBuzz cannot unpack a WOFF file itself.
std::string Unpacked(const std::filesystem::path& file) {
    // FreeType reads a memory face from this buffer without copying it, so the buffer has to
    // outlive the library below.
    const std::string packed = ReadFile(file);
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_ULong length = 0;
    std::string tables;
    // FreeType returns 0 for success, hence each `!`. Tag 0 asks for the whole font rather than
    // one table, and a length of 0 makes the first load report only the size needed. A failure at
    // any step leaves `tables` empty, which becomes the exception below.
    if (!FT_Init_FreeType(&library) &&
        !FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(packed.data()), std::ssize(packed), 0, &face) &&
        !FT_Load_Sfnt_Table(face, 0, 0, nullptr, &length)) {
        tables.resize(length);
        if (FT_Load_Sfnt_Table(face, 0, 0, reinterpret_cast<FT_Byte*>(tables.data()), &length)) tables.clear();
    }
    // This frees the face as well, so the face needs no call of its own on any path.
    FT_Done_FreeType(library);
    if (tables.empty()) throw std::runtime_error(file.string() + " is no font");
    return tables;
}

}  // namespace

// The shaper points into `tables` without a copy. Members are destroyed in reverse order, so
// `tables` must stay declared before `shaper`, and its bytes must not change once the shaper
// exists.
struct Typeface::Font {
    std::string tables;
    std::string hash;
    std::shared_ptr<hb_font_t> shaper;
    std::shared_ptr<hb_draw_funcs_t> tracer{MakeTracer(), hb_draw_funcs_destroy};

    double UnitsPerEm() const { return hb_face_get_upem(hb_font_get_face(shaper.get())); }

    // Adds the line's outlines to the canvas's path, in font units, centred on x = 0.
    void Trace(cairo_t* canvas, std::string_view line, double baseline) const {
        const std::shared_ptr<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
        hb_buffer_add_utf8(buffer.get(), line.data(), static_cast<int>(line.size()), 0, -1);
        // Set before the guess, which fills in only what is still unset. Otherwise the language
        // would come from the machine's locale and the shaping could differ between machines.
        hb_buffer_set_language(buffer.get(), hb_language_from_string("es", -1));
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(shaper.get(), buffer.get(), nullptr, 0);
        const unsigned count = hb_buffer_get_length(buffer.get());
        const std::span glyphs(hb_buffer_get_glyph_infos(buffer.get(), nullptr), count);
        const std::span places(hb_buffer_get_glyph_positions(buffer.get(), nullptr), count);

        double pen = 0;
        // Starting half the total advance to the left centres the line. Advances of 500 and 300
        // start the pen at -400, and the second glyph then stands at 100.
        for (const hb_glyph_position_t& place : places) pen -= place.x_advance / 2.0;
        for (unsigned index = 0; index < count; ++index) {
            cairo_save(canvas);
            cairo_translate(canvas, pen + places[index].x_offset, baseline - places[index].y_offset);
            // Font outlines have y pointing up and cairo has it pointing down, which is also why
            // y_offset is subtracted above. Cairo transforms points as they are added, so
            // restoring the canvas afterwards leaves the traced outline in place.
            cairo_scale(canvas, 1, -1);
            hb_font_get_glyph_shape(shaper.get(), glyphs[index].codepoint, tracer.get(), canvas);
            cairo_restore(canvas);
            pen += places[index].x_advance;
        }
    }
};

Typeface::Typeface(const std::filesystem::path& file) : _font(std::make_unique<Font>()) {
    _font->tables = Unpacked(file);
    _font->hash = Hash({_font->tables});
    // Read-only mode makes the blob refer to the string's bytes and not copy them.
    hb_blob_t* blob = hb_blob_create(_font->tables.data(), _font->tables.size(), HB_MEMORY_MODE_READONLY, {}, {});
    hb_face_t* face = hb_face_create(blob, 0);
    // A new HarfBuzz font is scaled to the face's units per em, so all advances and offsets come
    // out in font units. It keeps its own reference to the face, and the face to the blob, so the
    // two calls below only give up the local ones.
    _font->shaper = {hb_font_create(face), hb_font_destroy};
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

// Defined here because destroying the unique_ptr needs the complete Font.
Typeface::~Typeface() = default;

void Typeface::CheckGlyphs(const Value& text) const {
    // Composing first joins a letter and a separate accent, so that "n" with a combining tilde is
    // looked up as "ñ". Spaces pass even if the font has no glyph for them.
    for (const char32_t character : ToUtf32(Normalize(text.Text(), NormalForm::Composed))) {
        hb_codepoint_t glyph = 0;
        if (IsSpace(character) || hb_font_get_nominal_glyph(_font->shaper.get(), character, &glyph)) continue;
        text.Fail(fmt::format("the font has no \"{}\" (U+{:04X})", ToUtf8(character), static_cast<int>(character)));
    }
}

Drawing Typeface::Write(const Value& text, double size, Colour colour) const {
    CheckGlyphs(text);
    const double em = _font->UnitsPerEm();
    const double lineCount = 1.0 + std::ranges::count(text.Text(), '\n');
    const Canvas scratch = MakeCanvas(MakeSurface(1, 1));
    // Sets the first baseline so that the block of lines is centred on y = 0. One line gets 0.28
    // em; two lines get 0.28 - 0.7 = -0.42 em and then 0.98 em.
    double baseline = (kBaselineBelowMiddle - (lineCount - 1) * kLineHeight / 2) * em;
    std::istringstream lines(text.Text());
    for (std::string line; std::getline(lines, line);) {
        _font->Trace(scratch.get(), line, baseline);
        baseline += kLineHeight * em;
    }
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_path_extents(scratch.get(), &left, &top, &right, &bottom);
    const Path path(cairo_copy_path(scratch.get()), cairo_path_destroy);

    const double margin = 0.1 * em;
    // Twice the farther side keeps the origin in the middle: ink from -300 to 340 gives a width of
    // 680 plus the margin. The height is at least that of the lines, so short letters do not
    // shrink the box. The closure holds the shared path and the colour by value and does not need
    // the Typeface later.
    const Drawing inFontUnits{2 * std::max(-left, right) + margin,
                              std::max(2 * std::max(-top, bottom) + margin, lineCount * kLineHeight * em),
                              Hash({"text", _font->hash, text.Text(), ToHex(colour)}), [=](cairo_t* canvas) {
                                  cairo_append_path(canvas, path.get());
                                  SetColour(canvas, colour);
                                  cairo_fill(canvas);
                              }};
    return Scaled(inFontUnits, size / em, size / em);
}

Drawing Typeface::WriteOnBaseline(const Value& where, std::u32string_view line, const std::vector<Colour>& colours,
                                  double size) const {
    // The line takes on the location of `where`, so a missing character is reported at the place
    // it came from.
    CheckGlyphs({ToUtf8(line), where.Where()});
    const std::shared_ptr<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
    // With UTF-32 input each glyph's cluster is an index into the line, which is how a glyph finds
    // its colour below.
    const std::vector<uint32_t> codes(line.begin(), line.end());
    hb_buffer_add_utf32(buffer.get(), codes.data(), static_cast<int>(codes.size()), 0, -1);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("es", -1));
    // A ligature would join several characters in one glyph, which could then show only one
    // colour.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(_font->shaper.get(), buffer.get(), &noLigatures, 1);
    const unsigned count = hb_buffer_get_length(buffer.get());
    const std::span glyphs(hb_buffer_get_glyph_infos(buffer.get(), nullptr), count);
    const std::span places(hb_buffer_get_glyph_positions(buffer.get(), nullptr), count);

    double pen = 0;
    for (const hb_glyph_position_t& place : places) pen -= place.x_advance / 2.0;
    // One path for each glyph, filled in the colour of the character that it shows.
    const Canvas scratch = MakeCanvas(MakeSurface(1, 1));
    std::vector<std::pair<Path, Colour>> inks;
    double left = 0, top = 0, right = 0, bottom = 0;
    std::string colourHashes;
    for (unsigned index = 0; index < count; ++index) {
        cairo_new_path(scratch.get());
        cairo_save(scratch.get());
        cairo_translate(scratch.get(), pen + places[index].x_offset, -places[index].y_offset);
        cairo_scale(scratch.get(), 1, -1);
        hb_font_get_glyph_shape(_font->shaper.get(), glyphs[index].codepoint, _font->tracer.get(), scratch.get());
        cairo_restore(scratch.get());
        pen += places[index].x_advance;
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        cairo_path_extents(scratch.get(), &x0, &y0, &x1, &y1);
        // The box starts at the origin and only grows, so glyphs without ink, such as spaces,
        // change nothing.
        left = std::min(left, x0), top = std::min(top, y0), right = std::max(right, x1), bottom = std::max(bottom, y1);
        // Characters beyond the list take its last colour: with three colours, the fifth letter
        // gets the third. If the list is empty, `size() - 1` wraps round and `at` throws.
        const Colour colour = colours.at(std::min<size_t>(glyphs[index].cluster, colours.size() - 1));
        inks.emplace_back(Path(cairo_copy_path(scratch.get()), cairo_path_destroy), colour);
        colourHashes += ToHex(colour);
    }

    const double em = _font->UnitsPerEm();
    const double margin = 0.1 * em;
    // The baseline was traced at y = 0, so doubling the larger of the heights above and below it
    // keeps it in the middle.
    const Drawing inFontUnits{2 * std::max(-left, right) + margin, 2 * std::max(-top, bottom) + margin,
                              Hash({"written", _font->hash, ToUtf8(line), colourHashes}), [=](cairo_t* canvas) {
                                  for (const auto& [path, colour] : inks) {
                                      // Clears the path first, as cairo_append_path adds to
                                      // whatever the canvas already holds.
                                      cairo_new_path(canvas);
                                      cairo_append_path(canvas, path.get());
                                      SetColour(canvas, colour);
                                      cairo_fill(canvas);
                                  }
                              }};
    return Scaled(inFontUnits, size / em, size / em);
}

}  // namespace quimbor::content
