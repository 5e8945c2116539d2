/*
 * Writes timed words as subtitle events or as one plain line. Events first splits words such as
 * "toc-toc" and then joins pieces without letters to what follows them. WriteSubtitles rounds the
 * times to hundredths and keeps the events apart.
 */
#include "content/sound/subtitles.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "content/sound/script.h"
#include "support/unicode.h"

namespace quimbor::content {
namespace {

constexpr std::string_view kHeader =
    "[Script Info]\nScriptType: v4.00\n\n"
    "[Events]\nFormat: Marked, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n";

bool HasLetters(std::string_view text) {
    // Tags are stripped first, or the letters of their names would count.
    return std::ranges::any_of(ToUtf32(PlainText(text)), IsLetter);
}

bool IsPicture(std::string_view text) {
    return text.starts_with("<sprite") || text.starts_with("\\n<sprite");
}

// Where the second word of a text such as "toc-toc" starts; a leading picture counts as its first.
std::optional<std::size_t> SecondWord(const std::u32string& text) {
    // `begun` means that a word was seen, `ended` that a separator followed it. In "toc-toc" the
    // hyphen at 3 sets `ended`, and the t at 4 is returned. Tags, line breaks, digits and strokes
    // do not separate.
    bool begun = IsPicture(ToUtf8(text));
    bool ended = begun;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'<') {
            i = std::min(text.find(U'>', i), text.size());
        } else if (text.compare(i, 2, U"\\n") == 0) {
            ++i;
        } else if (IsLetter(text[i])) {
            if (ended) return i;
            begun = true;
        } else if (text[i] != U'_' && (text[i] < U'0' || text[i] > U'9')) {
            ended = begun;
        }
    }
    return std::nullopt;
}

// A reader puts a blank after each event, so one that falls inside "toc-toc" is made too small to see.
void SplitInto(std::vector<TimedWord>& pieces, const TimedWord& word) {
    // Works on whole characters, so the cut cannot fall inside one.
    const std::u32string text = ToUtf32(word.text);
    const std::optional<std::size_t> cut = SecondWord(text);
    if (!cut) return pieces.push_back(word);

    const std::string head = ToUtf8(text.substr(0, *cut));
    const std::string tail = ToUtf8(text.substr(*cut));
    // Shares the time by visible length: "toc-" is 4 of 7, so a word from 0 to 0.7 s is cut at 0.4
    // s. The divisor is not zero, since a cut needs a letter.
    const double middle = std::lerp(word.start, word.end, double(PlainText(head).size()) / PlainText(word.text).size());
    const bool atBlank = head.ends_with(' ');
    // The reader's blank replaces one that is already there. Otherwise it falls between the
    // opening size tag here and the closing one at the front of the tail.
    pieces.push_back({atBlank ? head.substr(0, head.size() - 1) : head + "<size=1>", word.start, middle});
    SplitInto(pieces, {atBlank ? tail : "</size>" + tail, middle, word.end});
}

std::vector<TimedWord> Events(const std::vector<TimedWord>& words) {
    std::vector<TimedWord> pieces;
    for (const TimedWord& word : words) {
        if (!word.text.empty()) SplitInto(pieces, word);
    }
    std::vector<TimedWord> events;
    for (const TimedWord& piece : pieces) {
        // Only an event that has neither letters nor a picture takes in the next piece: "3" and
        // "gatos" become "3 gatos". A number at the very end stays an event of its own.
        if (events.empty() || HasLetters(events.back().text) || IsPicture(events.back().text)) {
            events.push_back(piece);
        } else {
            events.back().text += " " + piece.text;
            events.back().end = piece.end;
        }
    }
    return events;
}

// 372512 gives 1:02:05.12.
std::string Timecode(long hundredths) {
    const long seconds = hundredths / 100;
    return fmt::format("{}:{:02}:{:02}.{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60, hundredths % 100);
}

}  // namespace

std::string WriteSubtitles(const std::vector<TimedWord>& words) {
    const std::vector<TimedWord> events = Events(words);
    if (events.empty()) throw std::runtime_error("a subtitle needs a clip that says something");

    std::string text(kHeader);
    long end = 0;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const double limit = i + 1 < events.size() ? events[i + 1].start : events[i].end;
        const long start = std::max(end, std::lround(events[i].start * 100));
        // Ends by the start of the next event, yet lasts at least one hundredth. If two events
        // start at 1.00 s, the first runs from 100 to 101 and pushes the second to 101.
        end = std::max(start + 1, std::lround(std::min(events[i].end, limit) * 100));
        text += fmt::format("Dialogue: Marked=0,{},{},Default,,0,0,0,,{}\n", Timecode(start), Timecode(end),
                            events[i].text);
    }
    return text;
}

std::string WriteTranscript(const std::vector<TimedWord>& words) {
    std::string line;
    for (const TimedWord& word : words) {
        const std::string plain = PlainText(word.transcript.empty() ? word.text : word.transcript);
        // Words that leave no plain text are skipped, so they add no extra blank.
        if (!plain.empty()) line += (line.empty() ? "" : " ") + plain;
    }
    return line;
}

}  // namespace quimbor::content
