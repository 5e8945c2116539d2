/*
 * Writes words in the letter board's four forms and finds a group of letters in them, comparing
 * without case or vowel accents.
 */
#include "content/picture/word_forms.h"

#include <algorithm>
#include <array>

#include "support/unicode.h"

namespace quimbor::content {
namespace {

// In the order of WordForm, since ParseWordForm casts the position: "BL" is at 2, which is
// PrintCapital.
constexpr std::array<std::string_view, 4> kSuffixes = {"TL", "TR", "BL", "BR"};

// An "ñ" stays itself: it is another letter.
char32_t Plain(char32_t letter) {
    // Four accented forms for each vowel, in the order of "aeiou": "ë" is at 6, and 6 / 4 = 1
    // gives "e".
    const std::u32string_view accented = U"áàäâéèëêíìïîóòöôúùüû";
    const size_t at = accented.find(ToLower(letter));
    return at == accented.npos ? ToLower(letter) : U"aeiou"[at / 4];
}

}  // namespace

std::optional<WordForm> ParseWordForm(std::string_view suffix) {
    const auto found = std::ranges::find(kSuffixes, suffix);
    if (found == kSuffixes.end()) return std::nullopt;
    return static_cast<WordForm>(found - kSuffixes.begin());
}

bool IsCursive(WordForm form) {
    return form == WordForm::CursiveCapital || form == WordForm::CursiveSmall;
}

std::u32string InForm(std::string_view word, WordForm form) {
    std::u32string letters = ToUtf32(form == WordForm::PrintCapital ? ToUpper(word) : ToLower(word));
    if (form == WordForm::CursiveCapital && !letters.empty()) letters.front() = ToUpper(letters.front());
    return letters;
}

std::vector<std::pair<size_t, size_t>> Marks(std::u32string_view letters, std::string_view mark) {
    std::u32string wanted = ToUtf32(mark);
    std::ranges::transform(wanted, wanted.begin(), Plain);
    std::vector<std::pair<size_t, size_t>> marks;
    // An empty mark would match without moving `first`, and the loop would never end.
    if (wanted.empty()) return marks;
    for (size_t first = 0; first + wanted.size() <= letters.size();) {
        const bool same = std::ranges::equal(letters.substr(first, wanted.size()), wanted, {}, Plain);
        if (!same) {
            ++first;
            continue;
        }
        marks.emplace_back(first, wanted.size());
        // Matches do not overlap: "aa" in "aaa" is found once, at 0.
        first += wanted.size();
    }
    return marks;
}

}  // namespace quimbor::content
