#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/data.h"

namespace quimbor {

// Where assets of one type lie in the catalogue. A key may leave out both the folder and the extension.
struct AssetKind {
    std::string_view folder;
    std::string_view extension;
};

// An asset's file, and its key in plain form: lower case, with its kind's folder and no extension.
struct AssetFile {
    std::string key;
    std::filesystem::path path;
};

// A type of asset names its kind and is made from its file. That must be quick: heavy decoding waits until it is
// needed.
template <class T>
concept Asset = requires { T::kKind; };

// The asset catalogue. Keys are case-blind, keep their accents and never lead outside it. A loaded asset is shared,
// and stays until the scene changes and nobody holds it.
class Assets {
public:
    // Throws an error that names the key when the asset is missing or corrupt.
    template <Asset T>
    static std::shared_ptr<const T> Load(std::string_view key) {
        const auto make = [](const AssetFile& file) -> Loaded { return std::make_shared<const T>(file); };
        return std::static_pointer_cast<const T>(Load(key, T::kKind, make));
    }

    template <Asset T>
    static bool Exists(std::string_view key) {
        return Exists(key, T::kKind);
    }

    // The keys of the assets in a folder, sorted.
    template <Asset T>
    static std::vector<std::string> List(std::string_view folder, bool withSubfolders = false) {
        return List(folder, T::kKind, withSubfolders);
    }

    static bool Exists(std::string_view key, AssetKind kind);
    static AssetFile Locate(std::string_view key, AssetKind kind);

private:
    using Loaded = std::shared_ptr<const void>;
    static Loaded Load(std::string_view key, AssetKind kind, Loaded (*make)(const AssetFile&));
    static std::vector<std::string> List(std::string_view folder, AssetKind kind, bool withSubfolders);
};

// A text file of the catalogue, such as the subtitles that lie beside a clip.
struct TextAsset {
    static constexpr AssetKind kKind{"Sounds", ".txt"};
    explicit TextAsset(const AssetFile& file);

    std::string text;
};

// A field that holds an asset is set by its key.
template <Asset T>
void Read(const Data& data, std::shared_ptr<const T>& asset) {
    asset = data.Text().empty() ? nullptr : Assets::Load<T>(data.Text());
}

}  // namespace quimbor
