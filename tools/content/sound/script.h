#pragma once

#include <optional>

#include "content/source/value.h"

namespace quimbor::content {

struct ScriptWord {
    std::string shown;
    std::string spoken;      // empty for a picture or a stray mark
    std::string transcript;  // the shown text, with the word said for a picture in its place
};

// Words said in one breath by one speaker.
struct Phrase {
    std::string speaker;
    double pause = 0;          // before it
    std::optional<double> at;  // its start in the clip
    std::vector<ScriptWord> words;
};

using Script = std::vector<Phrase>;

// Reads a text with its {pause 1}, {at 3}, {as girl} and {shown|spoken} marks. A line break becomes "\n" (two
// characters) in front of the next word. The last phrase has no words if the text ends in a mark.
Script ReadScript(const Value& text, const std::string& speaker);

// A text without its rich-text tags, line breaks and lead-in strokes.
std::string PlainText(std::string_view shown);

}  // namespace quimbor::content
