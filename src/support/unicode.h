#pragma once

#include <string>
#include <string_view>

namespace quimbor {

// The characters of a UTF-8 text. A malformed byte becomes U+FFFD.
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(char32_t character);
bool IsValidUtf8(std::string_view text);
// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

char32_t ToLower(char32_t character);
char32_t ToUpper(char32_t character);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

bool IsLetter(char32_t character);
bool IsSpace(char32_t character);
bool IsCombiningMark(char32_t character);

enum class NormalForm { Composed, Decomposed, CompatibilityDecomposed };
std::string Normalize(std::string_view text, NormalForm form);

}  // namespace quimbor
