/*
 * Turns a catalogue key into a relative file name, bringing case, accents and slashes to one form
 * before it tests the prefix and the path.
 */
#include "support/asset_key.h"

#include <algorithm>
#include <stdexcept>

#include "support/unicode.h"

namespace quimbor {

std::string AssetFileName(std::string_view key, std::string_view extension) {
    constexpr std::string_view kPrefix = "assets/norecursos/";

    std::string name = ToLower(Normalize(key, NormalForm::Composed));
    std::ranges::replace(name, '\\', '/');
    if (name.starts_with(kPrefix)) name.erase(0, kPrefix.size());
    // The added slashes let one search find ".." as a whole part at the start, middle or end,
    // while "a..b" passes.
    if (name.starts_with('/') || ('/' + name + '/').find("/../") != name.npos || name.find('\0') != name.npos) {
        throw std::invalid_argument("the asset key \"" + std::string(key) + "\" leads outside the catalogue");
    }
    if (!name.ends_with(extension)) name += extension;
    return name;
}

}  // namespace quimbor
