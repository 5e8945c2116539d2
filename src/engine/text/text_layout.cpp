/*
 * Turns a TextFormat into a TextLayout by parsing its markup into characters, shaping and
 * measuring them once at full size, and then breaking them into lines and placing them at a given
 * scale. LayOutText sets the text at scale 1 and, if it must shrink, sets the same measurements
 * again at smaller scales without shaping anew. Measuring has to be over before the first setting,
 * which the Typesetter's constructor sees to. A character keeps one index from parsing to layout,
 * and words, glyphs, pictures and marks refer to it by that index.
 */
#include "engine/text/text_layout.h"

#include <charconv>
#include <map>

#include "engine/assets/assets.h"
#include "engine/text/markup.h"
#include "engine/text/typeface.h"
#include "support/unicode.h"

namespace quimbor {
namespace {

// In the node's units. Widths are sums of rounded floats, so a line of 100.4 still fits a box of
// 100.
constexpr float kTolerance = 0.5f;
// In ems: the height on which an inline picture is centred, and the air on each side of it.
constexpr float kPictureMiddle = 0.3f;
constexpr float kPictureMargin = 0.06f;
constexpr int kBlanksInATab = 4;
constexpr int kAutoSizeSteps = 8;

Rect Joined(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

Rect Placed(const Rect& rect, Vec2 origin, float scale) {
    return {origin + rect.min * scale, origin + rect.max * scale};
}

// A picture whose name matches wins over a position: "3" is taken as an index, counted from 0,
// only if the folder has no picture called "3". An index past the end of the list leaves the key
// as it was. A failure is logged and gives null, so the rest of the text is still laid out.
std::shared_ptr<const Picture> LoadPicture(const std::string& folder, const std::string& name) {
    std::string key = folder.empty() ? name : folder + "/" + name;
    size_t index = 0;
    const char* end = name.data() + name.size();
    try {
        if (std::from_chars(name.data(), end, index).ptr == end && !Assets::Exists<Picture>(key)) {
            if (const auto keys = Assets::List<Picture>(folder); index < keys.size()) key = keys[index];
        }
        return Assets::Load<Picture>(key);
    } catch (const std::exception& error) {
        Log::Error("inline picture \"{}\": {}", name, error.what());
        return nullptr;
    }
}

// A character measured from its own place on the baseline, before any shrinking.
struct Piece : StyledCharacter {
    float advance = 0;
    float ascent = 0;
    float descent = 0;
    // Empty for what draws nothing; SetLine derives `visible` from it.
    std::optional<Rect> ink;
    std::vector<PlacedGlyph> glyphs;
    std::shared_ptr<const Picture> picture;
};

struct Line {
    int first = 0;
    // Past the last character that is not a blank, and past the last of all.
    int inkEnd = 0;
    int end = 0;
    // True only for a line broken for lack of width, not for one ended by a line break or by the
    // text's end. Justifying depends on it.
    bool wrapped = false;
    float width = 0;
    float ascent = 0;
    float descent = 0;
};

// Measures a text once, and can then set it at any scale.
class Typesetter {
public:
    // The format is kept by reference and must outlive the typesetter. All pieces must be in place
    // before Shape, which holds pointers into the vector, and Measure comes last because it
    // adjusts the advances that Shape has summed.
    explicit Typesetter(const TextFormat& format) : _format(format), _face(Typeface::Of(format.font)) {
        for (StyledCharacter& styled : ParseMarkup(format)) _pieces.push_back({std::move(styled)});
        Shape();
        for (Piece& piece : _pieces) Measure(piece);
    }

    TextLayout Set(float scale) const {
        const std::vector<Line> lines = BreakLines(scale);
        TextLayout layout{.lineCount = _pieces.empty() ? 0 : static_cast<int>(lines.size()), .drawnSize = Em() * scale};

        // How far each baseline lies below the text's top. Two lines of print at size 40 have an
        // ascent of 38 and a descent of 12: the baselines drop by 38 and 88, and the height is
        // 100. BreakLines returns at least one line, so front() is valid even for an empty text.
        std::vector<float> drops;
        Vec2 size{0};
        for (size_t i = 0; i < lines.size(); ++i) {
            const float gap = i == 0 ? 0 : (lines[i - 1].descent + lines[i].ascent) * _format.lineSpacing;
            drops.push_back(i == 0 ? lines[i].ascent : drops.back() + gap);
            size = {std::max(size.x, lines[i].width), drops.back() + lines[i].descent};
        }
        layout.box = Box(size);
        const float top = Top(layout.box, size.y, drops.front());
        const float left = Left(layout.box, size.x);
        layout.extent = {{left, top - size.y}, {left + size.x, top}};
        // Has to wait until Top has aligned the text against the box of no height, and to come
        // before Overflows, which then finds no excess on this axis.
        if (_format.box.y <= 0) layout.box = {{layout.box.min.x, top - size.y}, {layout.box.max.x, top}};

        for (size_t i = 0; i < lines.size(); ++i) SetLine(layout, lines[i], static_cast<int>(i), top - drops[i], scale);
        // Comes last, as it needs the characters' corners and the extent that a justified line may
        // have widened.
        layout.overflows = Overflows(layout);
        return layout;
    }

    std::vector<TextWord> Words() const {
        std::vector<TextWord> words;
        // The inner loop stops on the character that ended the word, and the outer step passes
        // over it. "¡Hola, sol!" gives "Hola" from 1 to 4 and "sol" from 7 to 9. A run of strokes
        // alone has no text and makes no word.
        for (int i = 0; i < Count(); ++i) {
            TextWord word{.first = i};
            for (; i < Count() && (InWord(_pieces[i]) || IsStroke(_pieces[i])); ++i) {
                if (!IsStroke(_pieces[i])) word.text += ToUtf8(_pieces[i].character);
                word.last = i;
            }
            if (!word.text.empty()) words.push_back(std::move(word));
        }
        return words;
    }

    float Em() const { return _format.size * _format.sizeScale; }

private:
    int Count() const { return static_cast<int>(_pieces.size()); }
    bool IsStroke(const Piece& piece) const { return _format.font == Font::Cursive && piece.character == '_'; }
    static bool IsBlank(const Piece& piece) { return IsSpace(piece.character) || piece.character < ' '; }
    static bool InWord(const Piece& piece) {
        const char32_t character = piece.character;
        return IsLetter(character) || IsCombiningMark(character) || (character >= '0' && character <= '9');
    }

    // The whole text is shaped at once, without its tags and stroke marks, so that neither can break a join.
    void Shape() {
        std::u32string letters;
        // Leads from a position in `letters` back to its piece, since the two drift apart at each
        // stroke: in a cursive "a_b" the letter "b" is at 1 in `letters` but is piece 2.
        std::vector<Piece*> owners;
        for (Piece& piece : _pieces) {
            if (IsStroke(piece)) continue;
            letters += IsBlank(piece) || !piece.sprite.empty() ? U' ' : piece.character;
            owners.push_back(&piece);
        }
        for (const ShapedGlyph& glyph : _face.Shape(letters)) {
            // Where the shaper merges characters, such as a letter and its combining accent, the
            // glyph belongs to the first, and the others keep no ink and no width.
            Piece& piece = *owners.at(glyph.character);
            const Vec2 origin = Vec2(piece.advance, 0) + glyph.offset * piece.size;
            piece.advance += glyph.advance * piece.size;
            // The advance is already counted, so a blank takes up room without having ink.
            if (glyph.ink.Size().x <= 0 || glyph.ink.Size().y <= 0) continue;
            const Rect ink = Placed(glyph.ink, origin, piece.size);
            piece.ink = Joined(piece.ink.value_or(ink), ink);
            piece.glyphs.push_back({.id = glyph.id, .origin = origin, .size = piece.size});
        }
    }

    void Measure(Piece& piece) {
        if (!piece.sprite.empty()) return MeasurePicture(piece);
        piece.ascent = _face.ascent * piece.size;
        piece.descent = _face.descent * piece.size;
        if (piece.character == '\t') {
            piece.advance *= kBlanksInATab;
        } else if (piece.character < ' ') {
            // Line breaks were shaped as spaces, and that width is dropped here.
            piece.advance = 0;
        } else if (IsBlank(piece)) {
            piece.advance += _format.wordSpacing * piece.size;
        } else if (_format.font == Font::Print) {
            // Cursive gets no extra room, which would pull its joined letters apart.
            piece.advance += _format.letterSpacing * piece.size;
        }
    }

    void MeasurePicture(Piece& piece) {
        // A text may hold the same picture many times; it is looked for once.
        auto [known, isNew] = _pictures.try_emplace(piece.sprite);
        // A null result is remembered too, so a missing picture is logged once per typesetter,
        // however often it occurs.
        if (isNew) known->second = LoadPicture(_format.sprites, piece.sprite);
        piece.picture = known->second;
        const Vec2 shape = piece.picture ? piece.picture->Size() : Vec2(1);
        // The height is fixed and the width follows the picture's shape; a missing one takes a
        // square. A 200 by 100 picture at size 40 and `spriteScale` 1.2 becomes 96 by 48, and with
        // its margins advances the pen by 100.8.
        const Vec2 size = shape / shape.y * piece.size * _format.spriteScale;
        piece.advance = size.x + 2 * kPictureMargin * Em();
        piece.ink = Rect::Around({piece.advance / 2, kPictureMiddle * Em()}, size);
        piece.ascent = std::max(piece.ink->max.y, _face.ascent * Em());
        piece.descent = std::max(-piece.ink->min.y, _face.descent * Em());
    }

    // Lines break after blanks only: a word is never split, and closing punctuation never starts a line.
    bool MayStartLine(int index) const {
        // The index must be at least 1, because the character before it is read.
        const bool closes =
            std::u32string_view(U".,;:!?)»”").find(_pieces[index].character) != std::u32string_view::npos;
        return IsBlank(_pieces[index - 1]) && !IsBlank(_pieces[index]) && !closes;
    }

    std::vector<Line> BreakLines(float scale) const {
        const bool wraps = _format.wrap && _format.box.x > 0;
        std::vector<Line> lines;
        int first = 0;
        // The latest index at which a new line may start. While it is not past `first` there is
        // nowhere to break, and a word wider than the box runs over its edge.
        int lastChance = 0;
        float width = 0;
        for (int i = 0; i < Count(); ++i) {
            if (i > first && MayStartLine(i)) lastChance = i;
            width += _pieces[i].advance * scale;
            const bool tooLong =
                wraps && width > _format.box.x + kTolerance && !IsBlank(_pieces[i]) && lastChance > first;
            if (!tooLong && _pieces[i].character != '\n') continue;
            // A wrapped line ends before the word that did not fit, and the loop goes back to
            // measure that word again. With letters 10 wide and a box of 60, "uno dos" gets too
            // long at index 6, breaks at 4 and resumes there. A line break belongs to the line it
            // ends.
            const int end = tooLong ? lastChance : i + 1;
            lines.push_back(MeasureLine({.first = first, .end = end, .wrapped = tooLong}, scale));
            first = end;
            i = end - 1;
            width = 0;
        }
        // An empty text still gets one empty line, while a line break at the very end opens no
        // further one.
        if (first < Count() || lines.empty()) lines.push_back(MeasureLine({.first = first, .end = Count()}, scale));
        return lines;
    }

    Line MeasureLine(Line line, float scale) const {
        line.inkEnd = line.end;
        while (line.inkEnd > line.first && IsBlank(_pieces[line.inkEnd - 1])) --line.inkEnd;
        // Trailing blanks add no width, but they do count for the height, so a line with nothing
        // but its line break stays as tall as its font.
        for (int i = line.first; i < line.end; ++i) {
            if (i < line.inkEnd) line.width += _pieces[i].advance * scale;
            line.ascent = std::max(line.ascent, _pieces[i].ascent * scale);
            line.descent = std::max(line.descent, _pieces[i].descent * scale);
        }
        return line;
    }

    // With no limit on an axis the box is a line through the node, against which the text is aligned.
    Rect Box(Vec2 textSize) const {
        const Vec2 room = glm::max(_format.box, Vec2(0));
        // A box of 200 by 100 with its pivot at the centre runs from (-100, -50) to (100, 50).
        Rect box{-room * _format.pivot, room * (1.0f - _format.pivot)};
        if (room.x > 0) return box;
        const float left = Left(box, textSize.x);
        return {{left, box.min.y}, {left + textSize.x, box.max.y}};
    }

    float Left(const Rect& box, float width) const {
        if (_format.align == Align::Center) return box.Center().x - width / 2;
        return _format.align == Align::Right ? box.max.x - width : box.min.x;
    }

    float Top(const Rect& box, float height, float firstAscent) const {
        switch (_format.verticalAlign) {
            case VerticalAlign::Top: return box.max.y;
            case VerticalAlign::Middle: return box.Center().y + height / 2;
            case VerticalAlign::Bottom: return box.min.y + height;
            case VerticalAlign::Baseline: break;
        }
        // Set subtracts this same ascent again, which puts the first baseline at y = 0 whatever
        // the pivot.
        return firstAscent;
    }

    // What each blank of a justified line grows by.
    float Stretch(const Line& line, const Rect& box) const {
        // The last line of a paragraph is not wrapped and keeps its natural blanks. A wrapped line
        // of 280 with 4 inner blanks in a box of 300 gains 5 at each.
        if (_format.align != Align::Justified || !line.wrapped) return 0;
        const auto blanks = std::count_if(_pieces.begin() + line.first, _pieces.begin() + line.inkEnd, IsBlank);
        return blanks == 0 ? 0 : (box.Size().x - line.width) / static_cast<float>(blanks);
    }

    // Must be called for the lines in order: each character is appended, and its place in the
    // layout has to equal its index `i`.
    void SetLine(TextLayout& layout, const Line& line, int number, float baseline, float scale) const {
        const float stretch = Stretch(line, layout.box);
        if (stretch > 0) layout.extent.max.x = layout.box.max.x;
        Vec2 pen{Left(layout.box, line.width), baseline};
        for (int i = line.first; i < line.end; ++i) {
            const Piece& piece = _pieces[i];
            const float advance = piece.advance * scale + (IsBlank(piece) ? stretch : 0);
            const Rect cell{pen - Vec2(0, piece.descent * scale), pen + Vec2(advance, piece.ascent * scale)};
            // A character without ink takes its cell instead, so that its corners still enclose a
            // place.
            const Rect ink = piece.ink ? Placed(*piece.ink, pen, scale) : cell;
            layout.characters.push_back(
                {.character = piece.character,
                 .isSprite = !piece.sprite.empty(),
                 .visible = piece.ink.has_value(),
                 .line = number,
                 .cell = cell,
                 .corners = {Vec3(ink.min, 0), {ink.min.x, ink.max.y, 0}, Vec3(ink.max, 0), {ink.max.x, ink.min.y, 0}},
                 .colors = {piece.color, piece.color, piece.color, piece.color}});
            for (const PlacedGlyph& glyph : piece.glyphs) {
                // All glyphs of a character share its whole ink as their frame, so they move
                // together when its corners do.
                layout.glyphs.push_back({glyph.id, i, pen + glyph.origin * scale, glyph.size * scale, ink});
            }
            if (piece.picture) layout.pictures.push_back({i, piece.picture});
            // Blanks at the end of a line get no mark, so a highlight stops with the last letter.
            if (piece.mark && i < line.inkEnd) layout.marks.push_back({i, *piece.mark});
            pen.x += advance;
        }
    }

    // Lines that are too tall for the box are forgiven while their ink stays in it.
    static bool Overflows(const TextLayout& layout) {
        const Vec2 excess = layout.extent.Size() - layout.box.Size();
        const auto sticksOut = [&](const TextCharacter& character) {
            return character.visible && (character.corners[0].y < layout.box.min.y - kTolerance ||
                                         character.corners[2].y > layout.box.max.y + kTolerance);
        };
        return excess.x > kTolerance || (excess.y > kTolerance && std::ranges::any_of(layout.characters, sticksOut));
    }

    const TextFormat& _format;
    const Typeface& _face;
    std::vector<Piece> _pieces;
    std::map<std::string, std::shared_ptr<const Picture>> _pictures;
};

// Halves the range between a scale taken to fit and one that is too large. From 0.7 to 1 it tries
// 0.85 first, and eight steps narrow the gap to about 0.001. The least scale itself is never
// tested, so the result may still overflow.
TextLayout LargestThatFits(const Typesetter& typesetter, float leastScale) {
    float fits = leastScale;
    float tooLarge = 1;
    for (int i = 0; i < kAutoSizeSteps; ++i) {
        const float scale = (fits + tooLarge) / 2;
        (typesetter.Set(scale).overflows ? tooLarge : fits) = scale;
    }
    return typesetter.Set(fits);
}

}  // namespace

TextLayout LayOutText(const TextFormat& format) {
    const Typesetter typesetter(format);
    TextLayout layout = typesetter.Set(1);
    // With a minimum of 28 and an em of 40 the least scale is 0.7; a minimum at or above the em
    // leaves the text unshrunk.
    if (format.autoSize && layout.overflows && format.minSize < typesetter.Em()) {
        layout = LargestThatFits(typesetter, format.minSize / typesetter.Em());
    }
    // Words do not depend on the scale, and are added last because shrinking replaces the whole
    // layout.
    layout.words = typesetter.Words();
    return layout;
}

}  // namespace quimbor
