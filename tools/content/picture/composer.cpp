/*
 * Turns layers written in YAML into drawings by recursion. Impl::Layer adjusts what Source makes,
 * and Source picks a maker by the layer's one source field; a layer that names an entry goes
 * through Use and Definition back to Layer. Layers pass through ExpandLayer before Layer reads
 * them. A Setting travels down by value, so what one layer changes does not reach its siblings.
 * Finished entries are kept in _composed, which threads share under _mutex.
 */
#include "content/picture/composer.h"

#include "content/build/job.h"
#include "content/picture/emoji_library.h"
#include "content/picture/picture_index.h"
#include "content/picture/placement.h"
#include "content/picture/svg.h"
#include "content/picture/typeface.h"
#include "content/picture/word_forms.h"
#include "support/asset_key.h"
#include "support/files.h"

namespace quimbor::content {
namespace {

// The box of a word's picture that gives no size, and of a `draw` with neither a size nor a canvas
// around it.
constexpr Size kUsualSize{200, 200};

// What a layer takes from those around it.
struct Setting {
    // Where a name in `use` is looked up from; Definition sets it to the folder of the entry being
    // drawn.
    std::string folder;
    Scope scope;
    // The size of the nearest group around the layer that gives one, within the same entry.
    std::optional<Size> canvas;
    std::vector<Value> recolourings;  // the innermost first
    std::vector<const Entry*> users;  // the innermost last
};

// Refuses a field outside this list, so that a misspelt one is reported rather than ignored.
void CheckFields(const Value& layer) {
    layer.AllowOnly({"emoji",  "use",   "word",  "svg",  "draw",      "text",   "written",   "layers",  "with",
                     "form",   "mark",  "font",  "size", "font_size", "colour", "at",        "crop",    "round",
                     "jigsaw", "piece", "scale", "flip", "rotate",    "filter", "thickness", "opacity", "recolour"});
}

// A picture of its own may also name the words that may share it, which only the check reads.
void CheckPictureFields(const Value& layer) {
    // Works on a copy, so the layer itself keeps its `alike`.
    std::vector<Value::Field> fields = layer.Fields();
    std::erase_if(fields, [](const Value::Field& field) { return field.name == "alike"; });
    CheckFields({std::move(fields), layer.Where()});
}

// The layer as an expanded map. Its `layers` stay as written, since each is expanded in a scope of its own.
Value ExpandLayer(const Value& layer, const Scope& scope) {
    const Location& where = layer.Where();
    // A bare text is shorthand: `farm` becomes {use: farm}, and an expression that yields a list
    // becomes {layers: that list}. One that yields a map is the layer itself.
    if (layer.IsText()) {
        const Value value = scope.Expand(layer);
        if (value.IsMap()) return value;
        return {std::vector<Value::Field>{{value.IsList() ? "layers" : "use", value, where}}, where};
    }
    std::vector<Value::Field> fields = layer.Fields();
    // Holds for a list written out in place. `layers` given as text is an expression, and is
    // expanded below with the other fields.
    const bool keepsLayers = layer["layers"].IsList();
    if (keepsLayers) std::erase_if(fields, [](const Value::Field& field) { return field.name == "layers"; });
    const Value expanded = scope.Expand({std::move(fields), where});
    fields = expanded.Fields();
    if (keepsLayers) fields.push_back({"layers", layer["layers"], where});
    return {std::move(fields), where};
}

// One number is the longer side; two are a box to be centred in.
Drawing Sized(const Drawing& drawing, const Value& size) {
    if (!size) return drawing;
    const Drawing fitted = Fitted(drawing, SizeOf(size));
    return size.IsList() ? Stacked({{fitted}}, SizeOf(size)) : fitted;
}

// Without `at` the drawing keeps its default place. The y is negated because YAML counts it
// upwards and cairo downwards: at [10, 20] is placed at 10, -20.
Placed Place(Drawing drawing, const Value& at) {
    if (!at) return {std::move(drawing)};
    if (at.Items().size() != 2) at.Fail("expected [x, y], not " + at.Dump());
    return {std::move(drawing), at.Items()[0].Number(), -at.Items()[1].Number()};
}

std::string Coloured(std::string markup, const Setting& setting) {
    markup = WithPalette(std::move(markup));
    // The innermost change comes first, so an outer one acts on its result: red made blue inside
    // and blue made green outside ends as green.
    for (const Value& changes : setting.recolourings) markup = Recoloured(markup, changes);
    return markup;
}

Drawing Painting(const std::string& bytes, const Location& where) {
    // This first decoding finds the size and reports a bad file at its place in the source, before
    // any drawing starts.
    const Surface image = DecodePng(bytes);
    if (!image) throw ContentError(where, "this is no PNG");
    const double width = cairo_image_surface_get_width(image.get());
    const double height = cairo_image_surface_get_height(image.get());
    // The closure holds its own copy of the bytes, so it can run after the caller's string is
    // gone.
    const Drawing inPixels{width, height, Hash({"png", bytes}), [=](cairo_t* canvas) {
                               // Decoded again, because threads must not share a surface.
                               cairo_set_source_surface(canvas, DecodePng(bytes).get(), -width / 2, -height / 2);
                               // The source pattern keeps a reference to the surface, so the
                               // temporary above may already be released.
                               cairo_paint(canvas);
                           }};
    return Scaled(inPixels, 1.0 / kPixelsPerUnit, 1.0 / kPixelsPerUnit);
}

}  // namespace

class Composer::Impl {
public:
    Impl(const Project& project, const std::filesystem::path& fonts)
        : _project(project),
          _index(project),
          _emoji(project.Root()),
          _print(fonts / "print.ttf"),
          _cursive(fonts / "cursive.woff") {}

    Drawing Layer(const Value& layer, Setting setting) const {
        // Goes to the front, since the list is ordered from the innermost outwards.
        if (layer["recolour"]) setting.recolourings.insert(setting.recolourings.begin(), layer["recolour"]);
        return Adjusted(Source(layer, setting), layer);
    }

    Drawing Use(const Entry& entry, const Value& arguments, Setting setting) const {
        // Noted before anything is drawn, so that Source can tell when an entry comes round to
        // itself.
        setting.users.push_back(&entry);
        // A painting ignores the arguments and the recolourings, which work on SVG markup.
        if (HasExtension(entry, ".png")) return PaintingFile(entry);
        // Not kept in _composed, because the result also depends on the variables of the place
        // that uses it.
        if (entry.section == Section::Files) return SvgFile(entry, arguments, setting);

        // The key below holds no recolourings, so a recoloured drawing must neither be stored nor
        // looked up there.
        if (!setting.recolourings.empty()) return Definition(entry, arguments, setting);

        // A backdrop or a figure appears in hundreds of pictures, and is composed once.
        const std::pair key(&entry, arguments.Dump());
        std::unique_lock lock(_mutex);
        if (const auto known = _composed.find(key); known != _composed.end()) return known->second;
        // Definition can come back to Use for the entries inside this one, and locking a
        // std::mutex twice on one thread is undefined. Other threads can also go on meanwhile.
        lock.unlock();
        const Drawing drawing = Definition(entry, arguments, setting);
        lock.lock();
        // Two threads may have composed the same entry at once; emplace keeps the first drawing
        // and both return that one.
        return _composed.emplace(key, drawing).first->second;
    }

private:
    Drawing Definition(const Entry& entry, const Value& arguments, Setting setting) const {
        // Folder, canvas and scope are all replaced by the entry's own. Without recolourings the
        // drawing therefore depends on the entry and its arguments alone, which is what lets Use
        // keep it.
        setting.folder = entry.folder;
        setting.canvas.reset();
        setting.scope = entry.scope.Call(entry.body, arguments);
        const Value layer = ExpandLayer(entry.body, setting.scope);
        if (entry.section == Section::Pictures) {
            CheckPictureFields(layer);
        } else if (entry.section != Section::Words) {
            CheckFields(layer);
        }
        Drawing drawing = Layer(layer, setting);
        // Layer leaves `at` alone, so it is applied here. The size stays the same: the content
        // moves within its box.
        if (layer["at"]) drawing = Stacked({Place(drawing, layer["at"])}, {drawing.width, drawing.height});
        // A part skips the clipping, so it may reach beyond its own box in the picture that uses
        // it.
        if (entry.section == Section::Parts) return drawing;
        if (entry.section == Section::Words && !layer["size"]) drawing = Fitted(drawing, kUsualSize);
        return Clipped(drawing);
    }

    Drawing Source(const Value& layer, const Setting& setting) const {
        const auto has = [&](const char* source) { return static_cast<bool>(layer[source]); };
        // Checked first, so the order of the tests below cannot hide a second source.
        if (std::ranges::count_if(kLayerSources, has) != 1) {
            layer.Fail("a layer has exactly one of emoji, use, word, svg, draw, text, written and layers");
        }
        if (has("layers")) return Group(layer, setting);
        if (has("svg")) return InlineSvg(layer, setting);
        if (has("draw")) return CentredSvg(layer, setting);
        if (has("text")) return Text(layer);
        if (has("written")) return Written(layer);
        if (has("emoji")) {
            const std::string markup = Coloured(_emoji.Svg(layer["emoji"]), setting);
            return Sized(SvgDocument(markup, layer.Where()), layer["size"]);
        }
        const Entry& entry = Named(layer, setting);
        // Looks along the current chain only. If A uses B and B uses A, the users are A and B when
        // A is named again, and this fails instead of recursing without end. The same part used
        // twice side by side is fine.
        if (std::ranges::count(setting.users, &entry) > 0) layer.Fail("\"" + entry.name + "\" ends up using itself");
        return Sized(Use(entry, layer["with"], setting), layer["size"]);
    }

    const Entry& Named(const Value& layer, const Setting& setting) const {
        if (layer["use"]) {
            return _index.Resolve(layer["use"], setting.folder, setting.users.empty() ? nullptr : setting.users.back());
        }
        const Entry* word = _index.Find("Sprites/Words/" + layer["word"].Text());
        if (!word) layer["word"].Fail("the word list has no picture of " + layer["word"].Dump());
        return *word;
    }

    Drawing Group(const Value& group, Setting setting) const {
        if (group["size"]) setting.canvas = SizeOf(group["size"]);
        // Kept aside because the loop overwrites setting.scope; each item has to start from the
        // group's variables, not from those of the item before it.
        const Scope outer = setting.scope;
        const Value items = group["layers"];
        std::vector<Placed> layers;
        for (const Value& item : items.Items()) {
            // One item can give several layers, one for each scope that Repeat returns, each
            // expanded anew.
            for (const Scope& scope : outer.Repeat(item)) {
                setting.scope = scope.Call(item, {});
                const Value layer = ExpandLayer(item, setting.scope);
                CheckFields(layer);
                layers.push_back(Place(Layer(layer, setting), layer["at"]));
            }
        }
        // A group without a size is as large as its layers make it.
        const Size size = group["size"] ? *setting.canvas : Extent(layers);
        return Stacked(std::move(layers), size);
    }

    Drawing InlineSvg(const Value& layer, const Setting& setting) const {
        const std::string markup = Coloured(layer["svg"].Text(), setting);
        const Location where = layer["svg"].Where();
        // A whole document brings its own size and is scaled to `size`. Loose elements have none,
        // so they need a box from the layer or a group around it. Markup with a space before <svg
        // counts as loose.
        if (markup.starts_with("<svg")) return Sized(SvgDocument(markup, where), layer["size"]);
        if (!layer["size"] && !setting.canvas) layer.Fail("\"svg\" needs a size, here or on the layers around it");
        return SvgElements(markup, layer["size"] ? SizeOf(layer["size"]) : *setting.canvas, where);
    }

    // `draw` has its origin at the centre, so it needs no box.
    Drawing CentredSvg(const Value& layer, const Setting& setting) const {
        const Size size = layer["size"] ? SizeOf(layer["size"]) : setting.canvas.value_or(kUsualSize);
        // Moves the origin from the corner to the middle: in a box of 200 by 200 the shift is 100,
        // 100.
        const std::string markup = fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg", size.width / 2,
                                               size.height / 2, Coloured(layer["draw"].Text(), setting));
        return SvgElements(markup, size, layer["draw"].Where());
    }

    Drawing Text(const Value& layer) const {
        const std::string font = layer["font"].Text("print");
        if (font != "print" && font != "cursive") layer["font"].Fail("the fonts are print and cursive");
        const Typeface& typeface = font == "print" ? _print : _cursive;
        const Colour colour = layer["colour"] ? ColourOf(layer["colour"]) : *ParseColour("ink");
        if (!layer["size"].IsList()) {
            // `font_size` wins over a single `size`, and 64 stands in when neither is given.
            return typeface.Write(layer["text"], layer["font_size"].Number(layer["size"].Number(64)), colour);
        }
        const Size box = SizeOf(layer["size"]);
        const Drawing text = typeface.Write(layer["text"], layer["font_size"].Number(box.height), colour);
        // Text is fitted only when it overflows and is not enlarged: in a box of 200 by 50, text
        // of 120 by 40 stays as it is, and text of 300 by 40 is fitted.
        const bool fits = text.width <= box.width && text.height <= box.height;
        return Stacked({{fits ? text : Fitted(text, box)}}, box);
    }

    // A word in one of the four forms of the letter board, with every `mark` in it blue, accented or not.
    Drawing Written(const Value& layer) const {
        const std::optional<WordForm> form = ParseWordForm(layer["form"].Text("TL"));
        if (!form) layer["form"].Fail("the forms are TL, TR, BL and BR");
        const std::u32string letters = InForm(layer["written"].Text(), *form);
        std::vector<Colour> colours(letters.size(), layer["colour"] ? ColourOf(layer["colour"]) : *ParseColour("ink"));
        // The marks are sought in the letters as already formed, so their positions match the
        // entries of `colours`.
        for (const auto& [first, length] : Marks(letters, layer["mark"].Text(""))) {
            std::fill_n(colours.begin() + static_cast<long>(first), length, *ParseColour("blue"));
        }
        const Typeface& typeface = IsCursive(*form) ? _cursive : _print;
        return typeface.WriteOnBaseline(layer["written"], letters, colours, layer["size"].Number(64));
    }

    // An SVG file sees the variables of the place that uses it.
    Drawing SvgFile(const Entry& file, const Value& arguments, const Setting& setting) const {
        const std::string markup = setting.scope.WithAll(arguments).ExpandText(Read(file), file.where);
        const Drawing drawing = SvgDocument(Coloured(markup, setting), file.where);
        // A file that is a picture in its own right is clipped as other pictures are.
        return IsPicture(file) ? Clipped(drawing) : drawing;
    }

    // A painting takes the size of the picture that it replaces, whatever its own resolution.
    Drawing PaintingFile(const Entry& file) const {
        const Drawing painting = Painting(Read(file), file.where);
        const Entry* replaced = _index.FindGenerated(PictureKey(file));
        if (!replaced) return painting;
        // Composed for its size alone, with an empty setting, so the place that uses the painting
        // has no influence on it.
        const Drawing original = Use(*replaced, {}, {});
        const Size size{original.width, original.height};
        return Stacked({{Fitted(painting, size)}}, size);
    }

    std::string Read(const Entry& file) const { return ReadFile(_project.Root() / file.body.Text()); }

    // Held by reference, so the project must outlive the composer.
    const Project& _project;
    PictureIndex _index;
    EmojiLibrary _emoji;
    Typeface _print;
    Typeface _cursive;
    mutable std::mutex _mutex;
    // Keyed by the entry's address and the dumped arguments, so entries must stay where they are
    // while the composer lives.
    mutable std::map<std::pair<const Entry*, std::string>, Drawing> _composed;
};

Composer::Composer(const Project& project, const std::filesystem::path& fonts)
    : _impl(std::make_unique<Impl>(project, fonts)) {}

// Defined here because the unique_ptr needs the complete Impl to delete it, and the header only
// declares it.
Composer::~Composer() = default;

Drawing Composer::Compose(const Value& layer, std::string_view folder, const Scope& scope) const {
    // The scope serves twice: it expands this layer's fields now, and stays in the setting for the
    // nested `layers` that ExpandLayer leaves as written.
    return _impl->Layer(ExpandLayer(layer, scope), {.folder = std::string(folder), .scope = scope});
}

Drawing Composer::Compose(const Entry& entry) const {
    return _impl->Use(entry, {}, {});
}

}  // namespace quimbor::content
