/*
 * Strips marks, trims, pads and colours UTF-8 text. Work on single characters goes through UTF-32
 * and back, so that a letter of several bytes counts as one. Marks come off in
 * RemoveDiacriticsEnum, and MakePlain limits that to a given set of letters. Both colouring
 * functions hand ColorWhere a test that chooses the characters.
 */
#include "core/utils/text.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

#include "support/unicode.h"

namespace quimbor::Utils {
namespace {

bool IsOneOf(std::string_view character, std::u32string_view choices) {
    const std::u32string characters = ToUtf32(character);
    return characters.size() == 1 && choices.find(characters.front()) != choices.npos;
}

// Must not be given a lone combining mark: it would be erased, and leave nothing for front().
char32_t BaseLetter(char32_t character) {
    return RemoveDiacriticsEnum(ToUtf8(character), false).front();
}

// Takes the marks off those characters only.
std::string MakePlain(std::string_view text, std::u32string_view marked) {
    std::u32string characters = ToUtf32(text);
    for (char32_t& character : characters) {
        if (marked.find(character) != marked.npos) character = BaseLetter(character);
    }
    return ToUtf8(characters);
}

std::string ColorWhere(std::string_view text, Color color, const auto& chosen) {
    std::string result;
    int index = 0;
    for (char32_t code : ToUtf32(text)) {
        const std::string character = ToUtf8(code);
        // The index counts characters, not bytes: in "año" the "o" is at 2, although "ñ" takes two
        // bytes. Each chosen character gets tags of its own, even next to another. An index
        // outside the text chooses nothing.
        result += chosen(index++, character) ? fmt::format("<#{}>{}</color>", color.ToHex(), character) : character;
    }
    return result;
}

}  // namespace

std::string NormalizeString(std::string_view text) {
    return RemoveDiacritics(ToLower(text), true);
}

std::string RemoveDiacritics(std::string_view text, bool compatNorm,
                             const std::function<char32_t(char32_t)>& customFolding) {
    return ToUtf8(RemoveDiacriticsEnum(text, compatNorm, customFolding));
}

std::u32string RemoveDiacriticsEnum(std::string_view text, bool compatNorm,
                                    const std::function<char32_t(char32_t)>& customFolding) {
    const NormalForm form = compatNorm ? NormalForm::CompatibilityDecomposed : NormalForm::Decomposed;
    std::u32string characters = ToUtf32(Normalize(text, form));
    // Decomposition has split "é" into "e" and a mark, so erasing the marks leaves the letter. The
    // folding comes afterwards and sees no marks.
    std::erase_if(characters, IsCombiningMark);
    if (customFolding) std::ranges::transform(characters, characters.begin(), customFolding);
    return characters;
}

std::string RemoveAccent(std::string_view word) {
    // The order of this list decides, not the order in the word, and every copy of the vowel found
    // is changed: "óxá" gives "óxa".
    for (std::string_view vowel : {"á", "é", "í", "ó", "ú"}) {
        if (word.find(vowel) != word.npos) return MakePlain(word, ToUtf32(vowel));
    }
    return std::string(word);
}

std::string Convert2Ascii(std::string_view text) {
    return MakePlain(text, U"áàäâéèëêíìïîóòöôúùüûÁÀÄÂÉÈËÊÍÌÏÎÓÒÖÔÚÙÜÛ");
}

std::string RemoveWhiteSpaces(std::string_view text) {
    std::u32string characters = ToUtf32(text);
    std::erase_if(characters, IsSpace);
    return ToUtf8(characters);
}

std::string Trim(std::string_view text) {
    std::u32string characters = ToUtf32(text);
    while (!characters.empty() && IsSpace(characters.back())) characters.pop_back();
    characters.erase(characters.begin(), std::ranges::find_if_not(characters, IsSpace));
    return ToUtf8(characters);
}

std::string ReplaceFirstCoincidenceInString(std::string source, std::string_view find, std::string_view replacement) {
    const size_t place = source.find(find);
    if (place == source.npos) throw std::invalid_argument(fmt::format("\"{}\" is not in \"{}\"", find, source));
    return source.replace(place, find.size(), replacement);
}

std::string AddSerialSuffix(int number, int digitsLength) {
    // The width is a minimum, so (123, 2) gives "123". fmt refuses a negative width, hence the
    // floor of 0.
    return fmt::format("{:0>{}}", std::to_string(number), std::max(digitsLength, 0));
}

std::string SetCharacterUndercore(std::string_view character) {
    // The lower case serves the test only: "M" stays "M", and "a" gives "_a".
    return fmt::format("{}{}", IsOneOf(ToLower(character), U"mnñvwxy") ? "" : "_", character);
}

std::string SetCapitalizedCharacterUnderScore(std::string_view character) {
    // Here case matters: "B" gives "B_", while "b" stays as it is.
    return fmt::format("{}{}", character, IsOneOf(character, U"BDFIOPTVW") ? "_" : "");
}

std::string colorLetters(std::string_view text, std::string_view letter, Color color) {
    return ColorWhere(text, color, [&](int, const std::string& character) { return character == letter; });
}

std::string colorLetterAt(std::string_view text, int index, Color color) {
    return ColorWhere(text, color, [&](int place, const std::string&) { return place == index; });
}

}  // namespace quimbor::Utils
