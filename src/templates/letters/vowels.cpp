/*
 * Supplies the vowel activities with colours, clip paths and the choice of the next vowel, as free
 * functions that keep no state between calls.
 */
#include "templates/letters/vowels.h"

#include "core/utils.h"
#include "support/unicode.h"

namespace quimbor::Vowels {

Color ColorOf(const std::string& vowel) {
    static const std::map<std::string, Color> kColors = {{"a", Color::Hex(0xFF9900)},
                                                         {"e", Color::Hex(0xFF0000)},
                                                         {"i", Color::Hex(0x0000FF)},
                                                         {"o", Color::Hex(0x663399)},
                                                         {"u", Color::Hex(0x009900)}};
    // The accent goes first, so "á" finds the colour of "a"; a key that is not in the map throws.
    return kColors.at(Utils::RemoveAccent(vowel));
}

std::string Colored(const std::string& vowel) {
    return Utils::colorLetters(vowel, vowel, ColorOf(vowel));
}

std::string NameClip(const std::string& vowel) {
    return "Sounds/Characters/" + ToUpper(vowel) + "/" + vowel;
}

std::string SoundClip(const std::string& vowel) {
    return "Sounds/World02/Road02/Activity04/alt_" + vowel;
}

std::string NextOption(Strings options, const std::string& previous) {
    if (previous.empty()) return options.at(options.size() - 1);
    // The list is the function's own copy, so the caller's table keeps all its options. With only
    // "a" to choose from, the erase empties it and "a" comes again.
    std::erase(options, previous);
    return options.empty() ? previous : Random::Pick(options);
}

}  // namespace quimbor::Vowels
