/*
 * Converts between UTF-8 and code points, and changes case, sorts characters into categories and
 * normalizes with utf8proc. The functions on whole texts go through ToUtf32, so malformed bytes
 * are dealt with in one place.
 */
#include "support/unicode.h"

#include <cstdlib>
#include <memory>
#include <utf8proc.h>

namespace quimbor {
namespace {

const utf8proc_uint8_t* Bytes(std::string_view text) {
    return reinterpret_cast<const utf8proc_uint8_t*>(text.data());
}

// Relies on the order of utf8proc's categories: the five letter ones, LU to LO, stand together,
// and so do the three separators, ZS to ZP.
bool InCategories(char32_t character, utf8proc_category_t first, utf8proc_category_t last) {
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    return category >= first && category <= last;
}

// Maps one character to one, so the number of characters stays the same.
std::string MapCharacters(std::string_view text, char32_t (*change)(char32_t)) {
    std::u32string characters = ToUtf32(text);
    for (char32_t& character : characters) character = change(character);
    return ToUtf8(characters);
}

}  // namespace

std::u32string ToUtf32(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto length = utf8proc_iterate(Bytes(text), std::ssize(text), &character);
        characters += length > 0 ? static_cast<char32_t>(character) : U'\uFFFD';
        // After a malformed byte, reading resumes at the very next one: "a", 0xFF, "b" gives three
        // characters.
        text.remove_prefix(length > 0 ? length : 1);
    }
    return characters;
}

std::string ToUtf8(char32_t character) {
    utf8proc_uint8_t bytes[4];
    return {bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes)};
}

std::string ToUtf8(std::u32string_view text) {
    std::string bytes;
    for (char32_t character : text) bytes += ToUtf8(character);
    return bytes;
}

bool IsValidUtf8(std::string_view text) {
    // A malformed byte comes back as the three bytes of U+FFFD and so differs, while a U+FFFD that
    // was in the text comes back unchanged and is valid.
    return ToUtf8(ToUtf32(text)) == text;
}

bool IsBlank(std::string_view text) {
    return std::ranges::all_of(ToUtf32(text), IsSpace);
}

char32_t ToLower(char32_t character) {
    return utf8proc_tolower(static_cast<utf8proc_int32_t>(character));
}

char32_t ToUpper(char32_t character) {
    return utf8proc_toupper(static_cast<utf8proc_int32_t>(character));
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, ToLower);
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, ToUpper);
}

bool IsLetter(char32_t character) {
    return InCategories(character, UTF8PROC_CATEGORY_LU, UTF8PROC_CATEGORY_LO);
}

bool IsSpace(char32_t character) {
    // Tab to carriage return are control characters in Unicode, not separators, and need this
    // range of their own.
    return (character >= U'\t' && character <= U'\r') ||
           InCategories(character, UTF8PROC_CATEGORY_ZS, UTF8PROC_CATEGORY_ZP);
}

bool IsCombiningMark(char32_t character) {
    return InCategories(character, UTF8PROC_CATEGORY_MN, UTF8PROC_CATEGORY_MN);
}

std::string Normalize(std::string_view text, NormalForm form) {
    int options = UTF8PROC_STABLE | (form == NormalForm::Composed ? UTF8PROC_COMPOSE : UTF8PROC_DECOMPOSE);
    if (form == NormalForm::CompatibilityDecomposed) options |= UTF8PROC_COMPAT;

    // utf8proc_map rejects a whole text for one malformed byte, so such bytes are replaced first.
    const std::string valid = ToUtf8(ToUtf32(text));
    utf8proc_uint8_t* mapped = nullptr;
    const auto length = utf8proc_map(Bytes(valid), std::ssize(valid), &mapped, static_cast<utf8proc_option_t>(options));
    // utf8proc_map allocates with malloc, so the result goes back through free.
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(mapped, std::free);
    return length < 0 ? valid : std::string(mapped, mapped + length);
}

}  // namespace quimbor
