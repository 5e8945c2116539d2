/*
 * Reworks asset keys as text. A key is trimmed and split after its last slash or backslash, and
 * only the file name changes case, so folders keep theirs. Case is changed on whole Unicode
 * characters, so an accented letter counts as one.
 */
#include "core/addressable_extensions.h"

#include "core/utils/text.h"
#include "engine/scene/prefab.h"
#include "support/unicode.h"

namespace quimbor {
namespace {

size_t NameStart(std::string_view address) {
    const size_t separator = address.find_last_of("/\\");
    return separator == address.npos ? 0 : separator + 1;
}

char32_t Toggled(char32_t letter) {
    return ToLower(letter) == letter ? ToUpper(letter) : ToLower(letter);
}

}  // namespace

std::string AddressableExtensions::FilenameToLower(std::string_view fileAddress) {
    const std::string address = Utils::Trim(fileAddress);
    // A key of nothing but blanks comes back untrimmed.
    if (address.empty()) return std::string(fileAddress);
    const size_t name = NameStart(address);
    return address.substr(0, name) + ToLower(address.substr(name));
}

std::vector<std::string> AddressableExtensions::PosibleCombinacionDeNombreDeArchivo(std::string_view fileAddress,
                                                                                    bool includeOriginalFileAddress) {
    const std::string address = Utils::Trim(fileAddress);
    std::vector<std::string> spellings;
    // Counts the characters of the whole trimmed key, folder included; under three, not even the
    // original is listed.
    if (ToUtf32(address).size() < 3) return spellings;
    if (includeOriginalFileAddress) spellings.emplace_back(fileAddress);

    const std::string folder = address.substr(0, NameStart(address));
    const std::string file = address.substr(folder.size());
    // Without a dot, rfind gives npos, which min turns into the length, leaving an empty
    // extension.
    const size_t dot = std::min(file.rfind('.'), file.size());
    const std::u32string name = ToUtf32(file.substr(0, dot));
    if (name.empty()) return spellings;

    const auto add = [&](char32_t first, char32_t last) {
        std::u32string spelling = name;
        spelling.back() = last;
        // Set after the last letter, so in a one-letter name the first letter's case wins.
        spelling.front() = first;
        spellings.push_back(folder + ToUtf8(spelling) + file.substr(dot));
    };
    const char32_t first = name.front(), last = name.back();
    // "Dir/casa.png" gives "Dir/Casa.png", "Dir/CasA.png" and "Dir/casA.png", in that order.
    if (IsLetter(first)) add(Toggled(first), last);
    if (IsLetter(first) && IsLetter(last)) add(Toggled(first), Toggled(last));
    if (IsLetter(last)) add(first, Toggled(last));
    return spellings;
}

// A picture or a clip may well be optional; a missing template is worth a line.
void AddressableExtensions::ReportMissing(std::string_view key, AssetKind kind) {
    if (kind.extension == Prefab::kKind.extension) Log::Warning("direccionAddressable{}era valida ", key);
}

}  // namespace quimbor
