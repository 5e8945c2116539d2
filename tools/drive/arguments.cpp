/*
 * Takes one command line apart from the front. After construction and after Word, _rest never
 * begins with a blank, which is what lets Empty tell that nothing is left; it is a view, so the
 * caller's line must outlive the object.
 */
#include "drive/arguments.h"

#include <charconv>

#include "engine/render/screen.h"

namespace quimbor {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr float kLongestDuration = 24 * 60 * 60;

}  // namespace

std::string Arguments::Word() {
    if (Empty()) throw std::invalid_argument("an argument is missing");
    const std::string word(_rest.substr(0, _rest.find_first_of(kBlanks)));
    _rest.remove_prefix(word.size());
    SkipBlanks();
    return word;
}

std::string Arguments::Rest() {
    if (Empty()) throw std::invalid_argument("an argument is missing");
    return std::string(std::exchange(_rest, {}));
}

float Arguments::Number() {
    const std::string word = Word();
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used: in "3x" the parse stops at x, not at the terminator. from_chars
    // also accepts "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || *end != '\0' || !std::isfinite(number)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a number", word));
    }
    return number;
}

float Arguments::Duration() {
    const float seconds = Number();
    if (seconds < 0 || seconds > kLongestDuration) throw std::invalid_argument("a time must lie between 0 and a day");
    return seconds;
}

Vec2 Arguments::Point() {
    const float x = Number();
    return Screen::FlipY({x, Number()});
}

void Arguments::End() const {
    if (!Empty()) throw std::invalid_argument(fmt::format("\"{}\" is one argument too many", _rest));
}

void Arguments::SkipBlanks() {
    // With blanks alone left the search gives npos, and the minimum then clears the view.
    _rest.remove_prefix(std::min(_rest.find_first_not_of(kBlanks), _rest.size()));
}

}  // namespace quimbor
