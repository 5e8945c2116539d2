/*
 * Reads the events section of an SSA subtitle into timed segments, and offers helpers to measure,
 * join and filter their text. LoadSubtitle cuts the text into lines, finds the events line, learns
 * from the header below it which columns hold the start, end and text, and then turns each line
 * that is not empty into a segment. Anything malformed throws std::invalid_argument, so a caller
 * gets the complete list or nothing. Lines and fields are views into the loaded text, which has to
 * outlive them; segments are what leaves the reader.
 */
#include "karaoke/subtitle_reader.h"

#include <regex>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/log.h"
#include "support/files.h"
#include "support/unicode.h"

namespace quimbor {
namespace {

using Reader = Subtitle2TextMeshContainer;
using Pieces = std::vector<std::string_view>;

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// A "\r\n" is one break, and a lone '\r' or '\n' is one too: "a\r\n\r\nb" gives "a", "" and "b". A
// break at the very end adds no empty line. The byte order mark goes first, or it would count as
// part of the first line.
Pieces Lines(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    Pieces lines;
    while (!text.empty()) {
        lines.push_back(text.substr(0, text.find_first_of("\r\n")));
        text.remove_prefix(lines.back().size());
        if (!text.empty()) text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
    }
    return lines;
}

Pieces Fields(std::string_view line) {
    Pieces fields;
    // The bound is included so that a separator at the end still yields an empty field: with a
    // comma, "a," gives "a" and "". An empty line gives one empty field.
    for (size_t from = 0; from <= line.size(); from += fields.back().size() + 1) {
        fields.push_back(line.substr(from, line.find(Reader::Separator, from) - from));
    }
    return fields;
}

template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> format, Args&&... args) {
    throw std::invalid_argument(fmt::format(format, std::forward<Args>(args)...));
}

struct Columns {
    size_t start, end, text;
};

Columns ReadHeader(std::string_view header) {
    const Pieces names = Fields(header);
    const auto column = [&](std::string_view name) -> size_t {
        const auto found = std::ranges::find(names, name, Trimmed);
        // A name found in the very first field is refused just like a missing one. Names are
        // compared without the blanks around them.
        if (found == names.begin() || found == names.end()) {
            Refuse("Couldn't find all the necessary columns headers ({}, {}, {}) in header line {}",
                   Reader::StartColumn, Reader::EndColumn, Reader::TextColumn, header);
        }
        return found - names.begin();
    };
    return {column(Reader::StartColumn), column(Reader::EndColumn), column(Reader::TextColumn)};
}

SegmentoSubtitulo ReadEvent(std::string_view line, Columns columns) {
    const Pieces fields = Fields(line);
    // The text column is not checked here: a line that stops before it leaves the segment's text
    // empty, which is refused below.
    if (fields.size() <= std::max(columns.start, columns.end)) Refuse("Too few fields in the event line {}", line);

    SegmentoSubtitulo segment{Reader::ParseSsaTimecode(fields.at(columns.start)),
                              Reader::ParseSsaTimecode(fields.at(columns.end))};
    // The text runs to the end of the line, commas and all.
    if (columns.text < fields.size()) segment.TextoSegmento = line.substr(fields.at(columns.text).data() - line.data());

    // ParseSsaTimecode answers -1 for what it cannot read, so this also catches a malformed start.
    // A malformed end is caught by the next check, since -1 lies before any start that got
    // through.
    if (segment.StartTime < 0) Refuse("Subtitulo fuera de rangox2");
    if (segment.EndTime <= segment.StartTime) Refuse("Subtitulo fuera de rangox1");
    if (segment.TextoSegmento.empty()) Refuse("Subtitulo fuera de rangox3, linea vacia");
    return segment;
}

// 3723004 milliseconds become "0:01:02:03.0040000": days, hours, minutes, seconds and seven
// decimals. Fractions of a millisecond are cut off.
std::string TimeSpan(double milliseconds) {
    const auto whole = static_cast<int64_t>(milliseconds);
    const int64_t seconds = whole / 1000;
    return fmt::format("{}:{:02}:{:02}:{:02}.{:03}0000", seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60,
                       seconds % 60, whole % 1000);
}

}  // namespace

std::vector<int> SegmentoSubtitulo::ListaTiempos() const {
    std::vector<std::u32string> tokens(1);
    bool afterBlank = false;
    for (const char32_t character : ToUtf32(TextoSegmento)) {
        // A run of blanks splits only once, but a blank at the beginning or end leaves an empty
        // token there, whose length is 0.
        if (!IsSpace(character)) tokens.back() += character;
        if (IsSpace(character) && !afterBlank) tokens.emplace_back();
        afterBlank = IsSpace(character);
    }

    std::vector<int> lengths;
    for (const std::u32string& token : tokens) {
        if (token == U"<>") Refuse("Subtitulo tiene tag vacio o malformado");
        const int length = static_cast<int>(token.size());
        // A tag is told from a word by its sign, and counts what is between its brackets: "hola
        // <b>" gives 4 and -1. An empty tag would give 0 and look like an empty token, hence the
        // refusal above.
        lengths.push_back(token.starts_with('<') && token.ends_with('>') ? 2 - length : length);
    }
    return lengths;
}

std::string SegmentoSubtitulo::ToString() const {
    return fmt::format("{} --> {}: {}", TimeSpan(StartTime), TimeSpan(EndTime), TextoSegmento);
}

Segments Reader::LoadSubtitle(std::string_view subPath, std::optional<std::string> subtitleFileAttached) {
    const std::string text = subtitleFileAttached ? *subtitleFileAttached : Assets::Load<TextAsset>(subPath)->text;
    const Pieces lines = Lines(text);
    // The line has to match exactly, with no blanks around it.
    auto line = std::ranges::find(lines, EventLine);
    if (line == lines.end()) {
        Refuse("We reached line '' with line number #{} without finding to Event section ({})", lines.size() + 1,
               EventLine);
    }
    if (++line == lines.end() || line->empty()) {
        Refuse("The header line after the line '{}' was null -> no need to continue parsing", EventLine);
    }

    const Columns columns = ReadHeader(*line);
    Segments segments;
    while (++line != lines.end()) {
        if (line->empty()) continue;
        SegmentoSubtitulo segment = ReadEvent(*line, columns);
        // A segment may begin at the very moment the last one ends: 1000 to 2000 and then 2000 to
        // 3000 is accepted. This also forces the lines into order of time, which the karaoke needs
        // in order to paint from front to back.
        if (!segments.empty() && segment.StartTime < segments.back().EndTime) {
            Refuse("Subtitulo segmento num {} se traslapa con el siguiente", segments.size() + 1);
        }
        segments.push_back(std::move(segment));
    }
    if (segments.empty()) Refuse("Stream is not in a valid Ssa format");
    return segments;
}

double Reader::ParseSsaTimecode(std::string_view timecode) {
    // The names follow the order of the pattern's capturing groups, so a group added to the
    // pattern has to be added here too. A number alone is read as days.
    enum Group { Minus = 1, OnlyDays, Days, Hours, Minutes, Seconds, Fraction };
    static const std::regex kTime(R"((-)?(?:(\d{1,7})|(?:(\d{1,7})\.)?(\d\d?):(\d\d?)(?::(\d\d?)(?:\.(\d{1,7}))?)?))");
    const std::string text(Trimmed(timecode));
    std::smatch match;
    if (!std::regex_match(text, match, kTime)) return -1;

    const auto number = [&](Group group) { return match[group].matched ? std::stod(match[group]) : 0; };
    if (number(Hours) > 23 || number(Minutes) > 59 || number(Seconds) > 59) return -1;
    const double hours = (number(OnlyDays) + number(Days)) * 24 + number(Hours);
    const double seconds = (hours * 60 + number(Minutes)) * 60 + number(Seconds);
    // The fraction is scaled by its number of digits: in "0:01:02.5" it is 5 * 1000 / 10 = 500,
    // for 62500 in all. Without a fraction the divisor is 1 and the term is 0.
    const double milliseconds = seconds * 1000 + number(Fraction) * 1000 / std::pow(10, match.length(Fraction));
    return match[Minus].matched ? -milliseconds : milliseconds;
}

std::string Reader::ReadString(const std::filesystem::path& path) {
    const std::string text = ReadFile(path);
    const Pieces lines = Lines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) Log::Info("{}", lines.at(i));
        // Returns the rest of the text from the line after the events line, cut by offset so that
        // its line breaks stay as they were. If no such line exists, or nothing follows it, the
        // result is empty.
        if (lines.at(i) == EventLine && i + 1 < lines.size()) return text.substr(lines.at(i + 1).data() - text.data());
    }
    return {};
}

int Reader::CountWordsModified(std::string_view text) {
    int words = 0;
    bool inWord = false;
    for (const unsigned char byte : text) {
        // Only ASCII letters and digits make up a word, and any other byte ends it: "gallina, 3
        // patos" has 3 words and "don't" has 2.
        const bool wasInWord = std::exchange(inWord, byte < 0x80 && std::isalnum(byte));
        if (inWord && !wasInWord) ++words;
    }
    return words;
}

Vec2 Reader::NumCaracteresSubtitulos(const Segments& segments, bool conEspaciosEnBlancoContabilizados) {
    glm::ivec2 characters{0};
    int words = 0;
    for (const SegmentoSubtitulo& segment : segments) {
        for (const int length : segment.ListaTiempos()) {
            (length > 0 ? characters.x : characters.y) += std::abs(length);
            if (length > 0) ++words;
        }
    }
    // Adds one blank between each two words, over all the segments together. "la <b> casa" gives 6
    // characters of words and 1 of tags, and 7 and 1 with blanks.
    if (conEspaciosEnBlancoContabilizados && words > 0) characters.x += words - 1;
    return characters;
}

std::string JoinSegments(const Segments& segments) {
    std::string joined;
    for (const SegmentoSubtitulo& segment : segments) joined += segment.TextoSegmento + " ";
    // Trimmed before the escapes are resolved, so a line break written as an escape at either end
    // is kept.
    return Unescaped(std::string(Trimmed(joined)));
}

void DropSegmentsBeginningWith(Segments& segments, std::string_view tag) {
    std::erase_if(segments, [&](const SegmentoSubtitulo& segment) {
        // The segment's text is lowercased for the comparison, so the tag has to be given in lower
        // case. The segments that stay keep their text as it was.
        return Trimmed(ToLower(Unescaped(segment.TextoSegmento))).starts_with(tag);
    });
}

std::string Unescaped(std::string text) {
    // Only a backslash followed by n or t is replaced; others stay. The search goes on behind the
    // current place, so it always comes to an end.
    for (size_t at = text.find('\\'); at != text.npos; at = text.find('\\', at + 1)) {
        if (text.compare(at, 2, "\\n") == 0) text.replace(at, 2, "\n");
        if (text.compare(at, 2, "\\t") == 0) text.replace(at, 2, "\t");
    }
    return text;
}

}  // namespace quimbor
