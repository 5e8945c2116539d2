#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace quimbor::Utils {

inline bool StringNotEmpty(std::string_view text) {
    return !text.empty();
}

// The form in which answers are compared: "Ñandú" becomes "nandu".
std::string NormalizeString(std::string_view text);
// Drops every accent and tilde and keeps the case. `compatNorm` also takes ligatures and the like apart.
std::string RemoveDiacritics(std::string_view text, bool compatNorm,
                             const std::function<char32_t(char32_t)>& customFolding = {});
// The same, character by character.
std::u32string RemoveDiacriticsEnum(std::string_view text, bool compatNorm,
                                    const std::function<char32_t(char32_t)>& customFolding = {});
// Takes the accent off the first of á, é, í, ó, ú that the word has. Capitals keep theirs.
std::string RemoveAccent(std::string_view word);
// Makes every vowel plain; "ñ" stays.
std::string Convert2Ascii(std::string_view text);
std::string RemoveWhiteSpaces(std::string_view text);
std::string Trim(std::string_view text);
// Throws when `find` is not there.
std::string ReplaceFirstCoincidenceInString(std::string source, std::string_view find, std::string_view replacement);
// (7, 2) gives "07".
std::string AddSerialSuffix(int number, int digitsLength);

// A letter with the lead-in or lead-out stroke that it has when it stands alone in the cursive font.
std::string SetCharacterUndercore(std::string_view character);
std::string SetCapitalizedCharacterUnderScore(std::string_view character);

// Wrap single characters in rich-text colour tags.
std::string colorLetters(std::string_view text, std::string_view letter, Color color);
std::string colorLetterAt(std::string_view text, int index, Color color);

// Where the session, the usage log and the progress save send their chatter: nowhere. What matters goes to Log.
inline void DebugConsole(std::string_view) {}

}  // namespace quimbor::Utils
