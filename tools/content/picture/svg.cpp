/*
 * Turns SVG text into drawings and changes the colours in such text. SvgDocument reduces a whole
 * document to a group with a known box and passes it to SvgElements, whose drawing keeps the
 * markup and has librsvg parse it on each painting. Errors in the markup's syntax therefore show
 * when it is painted, and FailWith traces them back to a line of the source.
 */
#include "content/picture/svg.h"

#include <librsvg/rsvg.h>
#include <sstream>

#include "content/build/job.h"

namespace quimbor::content {
namespace {

[[noreturn]] void FailWith(GError* error, Location where) {
    std::string message = error ? error->message : "cannot be drawn";
    // Frees the error, so its message had to be copied first.
    g_clear_error(&error);
    constexpr std::string_view kOnLine = " on line ";
    if (const size_t line = message.find(kOnLine); line != message.npos) {
        where.line += std::atoi(message.c_str() + line + kOnLine.size()) - 1;
        message.erase(0, message.find(": ", line) + 2);
    }
    throw ContentError(where, "bad SVG: " + message.substr(0, message.find('\n')));
}

// librsvg sizes its scratch surfaces wrongly on a rotated or mirrored canvas, so the canvas's matrix goes into the
// document instead.
void Paint(cairo_t* canvas, const std::string& markup, Size size, const Location& where) {
    cairo_matrix_t m;
    cairo_get_matrix(canvas, &m);
    // The canvas has its origin at the drawing's centre, but the markup starts at its top left
    // corner.
    cairo_matrix_translate(&m, -size.width / 2, -size.height / 2);
    cairo_save(canvas);
    cairo_identity_matrix(canvas);
    double left = 0, top = 0, right = 0, bottom = 0;
    // With the identity matrix set, these are pixels. The viewport covers just the clipped area,
    // and starting it on a whole pixel keeps the picture from being shifted by a fraction.
    cairo_clip_extents(canvas, &left, &top, &right, &bottom);
    left = std::floor(left);
    top = std::floor(top);
    cairo_translate(canvas, left, top);
    const RsvgRectangle viewport{0, 0, std::max(1.0, std::ceil(right - left)), std::max(1.0, std::ceil(bottom - top))};

    // The markup follows the opening tags without a line break, so that line numbers in errors
    // stay right. The offset of the viewport is taken out of the matrix: x0 = 25 with left = 10
    // gives 15. Visible overflow keeps what lies outside the drawing's box.
    const std::string document = fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{}" )svg"
        R"svg(height="{}"><g transform="matrix({} {} {} {} {} {})"><svg width="{}" height="{}" overflow="visible">)svg"
        R"svg({}</svg></g></svg>)svg",
        viewport.width, viewport.height, m.xx, m.yx, m.xy, m.yy, m.x0 - left, m.y0 - top, size.width, size.height,
        markup);
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    if (!handle || !rsvg_handle_render_document(handle.get(), canvas, &viewport, &error)) FailWith(error, where);
    cairo_restore(canvas);
}

// The numbers that an attribute of the tag starts with; none for a percentage.
std::vector<double> NumbersOf(std::string tag, const std::string& attribute) {
    std::ranges::replace_if(tag, [](char c) { return c == ',' || c == '\n' || c == '\t'; }, ' ');
    // The leading space keeps "width" from matching inside "stroke-width"; line breaks and tabs
    // were turned into spaces for this.
    const size_t name = tag.find(" " + attribute + "=");
    if (name == tag.npos) return {};
    // Skips the space, the equals sign and the opening quote.
    const size_t start = std::min(tag.size(), name + attribute.size() + 3);
    const std::string text = tag.substr(start, tag.find_first_of("\"'", start) - start);
    if (text.ends_with('%')) return {};
    std::istringstream numbers(text);
    return {std::istream_iterator<double>(numbers), {}};
}

}  // namespace

Drawing SvgElements(std::string markup, Size size, const Location& where) {
    // Has to come before the markup is moved away below.
    std::string hash = Hash({fmt::format("svg {} {}", size.width, size.height), markup});
    return {size.width, size.height, std::move(hash),
            [markup = std::make_shared<std::string>(std::move(markup)), size, where](cairo_t* canvas) {
                Paint(canvas, *markup, size, where);
            }};
}

Drawing SvgDocument(std::string markup, const Location& where) {
    const size_t open = markup.find("<svg");
    const size_t close = markup.rfind("</svg>");
    if (open == markup.npos || close == markup.npos) throw ContentError(where, "bad SVG: expected <svg>...</svg>");
    const std::string tag = markup.substr(open, markup.find('>', open) - open);
    const std::vector<double> width = NumbersOf(tag, "width");
    const std::vector<double> height = NumbersOf(tag, "height");
    const bool hasSize = width.size() == 1 && height.size() == 1;
    std::vector<double> box = NumbersOf(tag, "viewBox");
    // Without a view box, the width and height stand in for it.
    if (box.empty() && hasSize) box = {0, 0, width[0], height[0]};
    if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) throw ContentError(where, "bad SVG: it needs a viewBox");

    // The root becomes a group, which keeps its style; what came before it leaves only its line breaks.
    const std::string lineBreaks(std::count(markup.begin(), markup.begin() + open, '\n'), '\n');
    // Taking over everything after the root's tag name keeps its attributes, and the translation
    // brings the view box's corner to the origin.
    markup = fmt::format(R"svg({}<g transform="translate({} {})"><g{}</g></g>)svg", lineBreaks, -box[0], -box[1],
                         markup.substr(open + 4, close - open - 4));
    const Drawing drawing = SvgElements(std::move(markup), {box[2], box[3]}, where);
    // A view box 32 wide with a width of 200 is scaled by 6.25. Both axes go separately, so
    // differing proportions stretch the picture.
    return hasSize ? Scaled(drawing, width[0] / box[2], height[0] / box[3]) : drawing;
}

std::string WithPalette(std::string markup) {
    for (const std::string_view attribute : {"fill=", "stroke=", "color="}) {
        // The search has no leading space, so it also finds longer names with the same ending,
        // such as "stop-color=". Values that are not palette names stay as they are.
        for (size_t at = markup.find(attribute); at != markup.npos; at = markup.find(attribute, at + 1)) {
            const size_t start = std::min(markup.size(), at + attribute.size() + 1);
            const auto name = std::string_view(markup).substr(start, markup.find_first_of("\"'", start) - start);
            const auto colour = std::ranges::find(kPalette, name, &NamedColour::name);
            if (colour != kPalette.end()) markup.replace(start, name.size(), colour->hex);
        }
    }
    return markup;
}

std::string Recoloured(std::string_view markup, const Value& changes) {
    // Keyed by parsed colour rather than by text, so a palette name can stand for its hex form in
    // the markup.
    std::map<Colour, std::string> replacements;
    for (const Value::Field& change : changes.Fields()) {
        const bool hides = change.value.Text() == "none";
        replacements[ColourOf({change.name, change.where})] = hides ? "none" : ToHex(ColourOf(change.value));
    }
    std::string result;
    // Copies the markup in one pass and does not look again at what it wrote, so two colours can
    // be swapped. A token that is no colour, such as the reference in url(#shade), is copied
    // unchanged.
    for (size_t start = markup.find('#'); start != markup.npos; start = markup.find('#')) {
        const size_t end = std::min(markup.size(), markup.find_first_of("\"'; )}", start));
        const std::string_view token = markup.substr(start, end - start);
        const std::optional<Colour> colour = ParseColour(token);
        result += markup.substr(0, start);
        result += colour && replacements.contains(*colour) ? replacements.at(*colour) : token;
        markup.remove_prefix(end);
    }
    return result.append(markup);
}

Colour ColourOf(const Value& value) {
    const std::optional<Colour> colour = ParseColour(value.Text());
    if (!colour) value.Fail("expected a palette name or \"#RRGGBB\", not " + value.Dump());
    return *colour;
}

}  // namespace quimbor::content
