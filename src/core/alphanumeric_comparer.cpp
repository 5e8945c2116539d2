#include "core/alphanumeric_comparer.h"

#include <algorithm>

#include "core/utils/text.h"

namespace quimbor {
namespace {

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

// Cuts off the leading digits, or the leading non-digits.
std::string_view TakeRun(std::string_view& text) {
    const auto end = std::ranges::find(text, !IsDigit(text.front()), IsDigit);
    const std::string_view run(text.begin(), end);
    text.remove_prefix(run.size());
    return run;
}

int LengthDifference(std::string_view a, std::string_view b) {
    return static_cast<int>(std::ssize(a) - std::ssize(b));
}

// Digit by digit, so that no number is too long.
int CompareNumbers(std::string_view a, std::string_view b) {
    while (a.starts_with('0')) a.remove_prefix(1);
    while (b.starts_with('0')) b.remove_prefix(1);
    return a.size() == b.size() ? a.compare(b) : LengthDifference(a, b);
}

// As a dictionary does: case and accents only break a tie.
int CompareWords(std::string_view a, std::string_view b) {
    const int order = Utils::NormalizeString(a).compare(Utils::NormalizeString(b));
    return order != 0 ? order : a.compare(b);
}

}  // namespace

int AlphanumericComparer::Compare(std::string_view a, std::string_view b) {
    const int tieBreak = LengthDifference(a, b);
    while (!a.empty() && !b.empty()) {
        const auto compare = IsDigit(a.front()) && IsDigit(b.front()) ? CompareNumbers : CompareWords;
        if (const int order = compare(TakeRun(a), TakeRun(b)); order != 0) return order;
    }
    return tieBreak;
}

}  // namespace quimbor
