/*
 * Turns a text with tags into a flat list of characters, each carrying its own style. Parser walks
 * the text once: a tag that Apply accepts changes one of four stacks or adds a picture, and other
 * characters go to Add, which styles them with the tops of the stacks or, where a stack is empty,
 * with the format's own values. ColorBeginning works the other way and writes a tag into a source,
 * using the same TagEnd to decide what a tag is.
 */
#include "engine/text/markup.h"

#include <charconv>

#include "engine/log.h"
#include "support/unicode.h"

namespace quimbor {
namespace {

constexpr float kLargestSize = 10000;

// Strips spaces and both kinds of quote from the two ends. The result is a view into `text` and
// lives no longer than it.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kPadding = " \"'";
    const size_t first = text.find_first_not_of(kPadding);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kPadding) - first + 1);
}

// Of a text with a fault, in the log.
constexpr size_t kLongestQuote = 200;

// Where the ">" of what looks like a tag at `open` is.
std::optional<size_t> TagEnd(std::u32string_view source, size_t open) {
    if (source[open] != '<') return {};
    // Another "<" before the ">" means that the first one is plain text: in "a < b <size=5>" only
    // the second opens a tag.
    const size_t close = source.find_first_of(U"<>", open + 1);
    return close != source.npos && source[close] == '>' ? std::optional(close) : std::nullopt;
}

class Parser {
public:
    explicit Parser(const TextFormat& format) : _format(format) {}

    std::vector<StyledCharacter> Parse() {
        const std::u32string source = ToUtf32(_format.text);
        // Quoting a long text at each of its faults would take as long as the text squared.
        const std::string quoted = ToUtf8(std::u32string_view(source).substr(0, kLongestQuote));
        if (!IsValidUtf8(_format.text)) Log::Error("the text \"{}\" is not UTF-8", quoted);
        for (size_t i = 0; i < source.size(); ++i) {
            const auto close = _format.plain ? std::nullopt : TagEnd(source, i);
            if (close && Apply(ToUtf8(source.substr(i + 1, *close - i - 1)))) {
                i = *close;
                continue;
            }
            // A refused tag is not dropped: its "<" is added as text, and the loop goes on with
            // the character after it.
            if (close) Log::Error("the text \"{}\" has a malformed tag at character {}", quoted, i);
            Add(source[i]);
        }
        return std::move(_characters);
    }

private:
    enum class Case { Upper, Lower };

    void Add(char32_t character, std::string_view sprite = {}) {
        if (!_cases.empty()) character = _cases.back() == Case::Upper ? ToUpper(character) : ToLower(character);
        _characters.push_back({.character = character,
                               .color = _colors.empty() ? _format.color : _colors.back(),
                               .mark = _marks.empty() ? std::nullopt : std::optional(_marks.back()),
                               .size = (_sizes.empty() ? _format.size : _sizes.back()) * _format.sizeScale,
                               .sprite = std::string(sprite)});
    }

    // False for what is no tag after all.
    bool Apply(std::string_view tag) {
        // The short form of a colour, with no name, as ColorBeginning writes it.
        if (tag.starts_with('#')) return Push(_colors, Color::Parse(tag));

        const size_t equals = tag.find('=');
        const std::string name = ToLower(tag.substr(0, equals));
        const std::string_view value = equals == tag.npos ? "" : Trimmed(tag.substr(equals + 1));
        if (name == "color") return Push(_colors, Color::Parse(ToLower(value)));
        if (name == "mark") return Push(_marks, Color::Parse(value));
        if (name == "size") return Push(_sizes, ParseSize(value));
        if (name == "uppercase") return Push(_cases, std::optional(Case::Upper));
        if (name == "lowercase") return Push(_cases, std::optional(Case::Lower));
        if (name == "/color") return Pop(_colors);
        if (name == "/mark") return Pop(_marks);
        if (name == "/size") return Pop(_sizes);
        // Both closing names share one stack, so either ends the innermost change of case.
        if (name == "/uppercase" || name == "/lowercase") return Pop(_cases);
        if ((name != "sprite" && name != "sprite name") || value.empty()) return false;
        // The picture takes one place in the list and the current style, like a letter.
        Add(kInlinePicture, value);
        return true;
    }

    std::optional<float> ParseSize(std::string_view value) const {
        const bool percent = value.ends_with('%');
        if (percent) value.remove_suffix(1);
        float number = 0;
        const char* end = value.data() + value.size();
        // The whole value must be a number, so "12px" is refused. An empty or overflowing one
        // leaves `number` at 0 and fails the range check.
        if (std::from_chars(value.data(), end, number).ptr != end || !(number > 0 && number < kLargestSize)) return {};
        // A percentage is of the format's size, not of the enclosing tag's, so nested ones do not
        // multiply: at size 40, "50%" gives 20. Add applies sizeScale later.
        return percent ? _format.size * number / 100 : number;
    }

    template <class T>
    static bool Push(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    static bool Pop(auto& stack) {
        // A closing tag with nothing to close is accepted and has no effect.
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    const TextFormat& _format;
    std::vector<StyledCharacter> _characters;
    std::vector<Color> _colors;
    std::vector<Color> _marks;
    std::vector<float> _sizes;
    std::vector<Case> _cases;
};

}  // namespace

std::vector<StyledCharacter> ParseMarkup(const TextFormat& format) {
    return Parser(format).Parse();
}

std::string ColorBeginning(std::string_view source, int count, Color color) {
    const std::u32string characters = ToUtf32(source);
    // A negative count becomes 0, and one past the end becomes the length.
    size_t cut = std::min<size_t>(std::max(count, 0), characters.size());
    if (const size_t open = cut > 0 ? characters.rfind('<', cut - 1) : characters.npos; open != characters.npos) {
        // The cut moves back to the start of a tag that it would split. In "ab<size=5>c" a count
        // of 4 falls inside the tag, which runs from 2 to 9, so the cut becomes 2.
        if (const auto close = TagEnd(characters, open); close && *close >= cut) cut = open;
    }
    return "<#" + color.ToHex() + ">" + ToUtf8(characters.substr(0, cut)) + "</color>" + ToUtf8(characters.substr(cut));
}

}  // namespace quimbor
