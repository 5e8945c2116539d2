#pragma once

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/geometry.h"

namespace quimbor {

// Asset keys, and loading what may not be there. The catalogue itself is case-blind and knows each kind's extension,
// so a key that must exist goes straight to Assets::Load.
class AddressableExtensions {
public:
    // "Dir/File.TXT" becomes "Dir/file.txt".
    static std::string FilenameToLower(std::string_view fileAddress);

    // None when the catalogue has no such asset.
    template <Asset T>
    static std::shared_ptr<const T> ResourcesLoadAddressable(std::string_view path) {
        const std::string key = FilenameToLower(path);
        if (Assets::Exists<T>(key)) return Assets::Load<T>(key);
        ReportMissing(key, T::kKind);
        return nullptr;
    }

    // The spellings of a key that differ in the case of its name's first and last letter.
    static std::vector<std::string> PosibleCombinacionDeNombreDeArchivo(std::string_view fileAddress,
                                                                        bool includeOriginalFileAddress);

    // Hooks for colouring console lines and for noting a missing key; the console shows no colour, and nothing keeps
    // the notes.
    static std::string DC(std::string logText, Color) { return logText; }
    static std::string DC(std::string logText, std::string_view) { return logText; }
    static void AgregarAddressableNoEncontradoMain(std::string_view) {}

private:
    static void ReportMissing(std::string_view key, AssetKind kind);
};

}  // namespace quimbor
