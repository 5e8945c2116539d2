/*
 * Turns a marked-up text into phrases of words, each word kept in a shown, a spoken and a
 * transcript form. ScriptReader walks the text once from front to back: characters, tags, phonemes
 * and {shown|spoken} marks add to one unfinished word, which a blank, a line break, another mark
 * or the end of the text closes. Closing it respells the spoken form and adds the word to the last
 * phrase. PlainText strips a shown form back to bare text.
 */
#include "content/sound/script.h"

#include <regex>

#include "content/sound/names.h"
#include "support/unicode.h"

namespace quimbor::content {
namespace {

constexpr double kPauseBetweenSpeakers = 0.4;

// The voice would spell out "rra" and "mmm" letter by letter.
std::string Respell(const std::string& spoken) {
    static const Names<std::string> kHeldSounds = {{"f", "fffff"},  {"j", "xxxxx"},   {"l", "llllllllll"},
                                                   {"m", "mmmmmm"}, {"n", "'n-n-n-"}, {"r", "R2R2R2"},
                                                   {"s", "sssss"},  {"z", "sssss"}};
    // The letter must come three times or more: "mmm," becomes "[[mmmmmm]],", while "mm" stays as
    // it is. Signs in front are dropped, those behind are kept. A letter added to the class needs
    // an entry in kHeldSounds.
    static const std::regex kHeld(R"(^((?:¡|¿|\W)*)([fjlmnrsz])\2\2+([.,;:!?]*)$)");
    // Turns "¡rra" into "¡ra". The lookahead leaves a bare "rr" and a longer run of r alone.
    static const std::regex kLeadingDoubleR(R"(^(¡|¿)?[rR][rR](?=[^rR]))");
    const std::string lower = ToLower(spoken);
    if (std::smatch held; std::regex_match(lower, held, kHeld)) {
        return fmt::format("[[{}]]{}", kHeldSounds.at(held[2]), held.str(3));
    }
    return std::regex_replace(spoken, kLeadingDoubleR, "$1r");
}

class ScriptReader {
public:
    // The script starts with one empty phrase, so _script.back() is valid from the first word on.
    ScriptReader(const Value& text, const std::string& speaker)
        : _source(text), _text(Normalize(text.Text(), NormalForm::Composed)), _script{{.speaker = speaker}} {}

    Script Read() {
        // Ends because ReadNext takes at least one byte each time.
        for (std::string_view rest = _text; !rest.empty();) rest.remove_prefix(ReadNext(rest));
        EndWord();
        return _script;
    }

private:
    // Returns how many bytes it took.
    std::size_t ReadNext(std::string_view rest) {
        if (rest.starts_with('\n') || rest.starts_with("\\n")) {
            EndWord();
            // Breaks wait here for the next word with something to show; those at the end of the
            // text are dropped.
            _lineBreaks += "\\n";
            return rest.starts_with('\n') ? 1 : 2;
        }
        // Taken whole, so a blank inside a tag does not end the word.
        if (rest.starts_with('<')) {
            const std::string_view tag = Through(rest, ">");
            _word.shown += tag;
            _word.transcript += tag;
            return tag.size();
        }
        if (rest.starts_with("[[")) {
            const std::string_view phonemes = Through(rest, "]]");
            _word.spoken += phonemes;
            return phonemes.size();
        }
        if (rest.starts_with('{')) {
            const std::string_view mark = Through(rest, "}");
            ReadMark(std::string(mark.substr(1, mark.size() - 2)));
            return mark.size();
        }
        if (rest.starts_with(' ') || rest.starts_with('\t')) {
            EndWord();
        } else {
            // Going byte by byte keeps UTF-8 whole, as no byte of a longer character equals a sign
            // tested above.
            _word.shown += rest.front();
            _word.transcript += rest.front();
            if (rest.front() != '_') _word.spoken += rest.front();
        }
        return 1;
    }

    std::string_view Through(std::string_view rest, std::string_view closing) const {
        const std::size_t end = rest.find(closing);
        if (end == std::string_view::npos) _source.Fail(fmt::format("\"{}\" lacks its {}", rest, closing));
        return rest.substr(0, end + closing.size());
    }

    // A mark with a bar does not end its word: "{3|tres}." is shown as "3." and spoken as "tres.".
    void ReadMark(const std::string& mark) {
        if (const std::size_t bar = mark.find('|'); bar != std::string::npos) {
            const std::string shown = mark.substr(0, bar);
            _word.shown += shown;
            _word.spoken += mark.substr(bar + 1);
            _word.transcript += shown.find("<sprite") != std::string::npos ? mark.substr(bar + 1) : shown;
            return;
        }
        const std::string name = mark.substr(0, mark.find(' '));
        // The min keeps substr in range for a mark without an argument: "pause" has 5 characters,
        // so the rest starts at 5 and is empty.
        const Value argument(mark.substr(std::min(name.size() + 1, mark.size())), _source.Where());
        Phrase& phrase = NextPhrase();
        if (name == "pause") {
            phrase.pause += SecondsOr(argument, 0);
        } else if (name == "at") {
            phrase.at = SecondsOr(argument, 0);
        } else if (name == "as") {
            phrase.speaker = argument.Text();
            // An {as} that opens the text gets no pause, and a {pause} just before it replaces the
            // default.
            if (_script.size() > 1 && phrase.pause == 0) phrase.pause = kPauseBetweenSpeakers;
        } else {
            _source.Fail("unknown mark {" + mark + "}; there are {pause 1}, {at 3}, {as girl} and {shown|spoken}");
        }
    }

    // Closes the unfinished word first, so that it stays with the old speaker. A phrase without
    // words is used again, which lets marks in a row set the same phrase.
    Phrase& NextPhrase() {
        EndWord();
        if (!_script.back().words.empty()) _script.push_back({.speaker = _script.back().speaker});
        return _script.back();
    }

    void EndWord() {
        if (_word.shown.empty() && _word.spoken.empty()) return;
        if (!_word.shown.empty()) _word.shown.insert(0, std::exchange(_lineBreaks, ""));
        _script.back().words.push_back({_word.shown, Respell(_word.spoken), _word.transcript});
        _word = {};
    }

    Value _source;
    std::string _text;
    Script _script;
    ScriptWord _word;
    std::string _lineBreaks;
};

}  // namespace

Script ReadScript(const Value& text, const std::string& speaker) {
    return ScriptReader(text, speaker).Read();
}

std::string PlainText(std::string_view shown) {
    static const std::regex kUnspoken(R"(<[^>]*>|\\n|_)");
    return std::regex_replace(std::string(shown), kUnspoken, "");
}

}  // namespace quimbor::content
