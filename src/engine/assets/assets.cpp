/*
 * Finds asset files in the catalogue and keeps what was made from them in a cache. Locate turns a
 * key and a kind into a path, which Exists checks and Load uses as the cache key. Entries that
 * nothing else holds are dropped at a scene change, so a caller keeps an asset cached by holding
 * its pointer.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <fmt/format.h>
#include <unordered_map>

#include "engine/engine.h"
#include "engine/platform/device.h"
#include "support/asset_key.h"
#include "support/files.h"
#include "support/unicode.h"

namespace quimbor {
namespace fs = std::filesystem;
namespace {

struct AssetCache : Service {
    void OnSceneChange() override {
        // A count of 1 means that the cache is the last holder.
        std::erase_if(byFile, [](const auto& entry) { return entry.second.use_count() == 1; });
        releasedScene = true;
    }
    // Once the new scene has loaded, what the old one freed would otherwise stay with the process, scattered between
    // what the new one holds.
    void OnPhase(Phase phase) override {
        // The phase is tested first because exchange clears the flag: in the other order an
        // earlier phase would use it up.
        if (phase == Phase::EndOfStep && std::exchange(releasedScene, false)) Device::ReturnFreeMemory();
    }

    bool releasedScene = false;

    // The pointers have lost their type, but shared_ptr still destroys each object as the type it
    // was made with.
    std::unordered_map<std::string, std::shared_ptr<const void>> byFile;
};

const fs::path& Catalogue() {
    return Engine::Current().Options().catalogue;
}

// `name` as it stands if the catalogue has it, else below its kind's folder.
std::string WithKindFolder(const std::string& name, AssetKind kind) {
    const std::string folder = ToLower(kind.folder) + "/";
    std::error_code ignored;
    // A name that already begins with the folder does not get it twice. For a folder "Sprites",
    // "hero.png" becomes "sprites/hero.png", which then stays so.
    return name.starts_with(folder) || fs::exists(Catalogue() / name, ignored) ? name : folder + name;
}

}  // namespace

AssetFile Assets::Locate(std::string_view key, AssetKind kind) {
    const std::string name = WithKindFolder(AssetFileName(key, kind.extension), kind);
    return {name.substr(0, name.size() - kind.extension.size()), Catalogue() / name};
}

bool Assets::Exists(std::string_view key, AssetKind kind) {
    std::error_code ignored;
    return fs::is_regular_file(Locate(key, kind).path, ignored);
}

Assets::Loaded Assets::Load(std::string_view key, AssetKind kind, Loaded (*make)(const AssetFile&)) {
    const AssetFile file = Locate(key, kind);
    auto& cache = TheService<AssetCache>().byFile;
    if (const auto cached = cache.find(file.path); cached != cache.end()) return cached->second;

    if (!Exists(key, kind)) throw std::runtime_error(fmt::format("there is no asset \"{}\" ({})", key, kind.extension));
    try {
        // `make` runs before anything is stored, so a failed load leaves no entry and the next
        // call tries again.
        return cache.emplace(file.path, make(file)).first->second;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("the asset \"{}\" is corrupt: {}", key, error.what()));
    }
}

std::vector<std::string> Assets::List(std::string_view folder, AssetKind kind, bool withSubfolders) {
    const std::string name = AssetFileName(folder, "");
    std::vector<std::string> keys;
    std::error_code missing;
    // A folder that cannot be opened gives an empty list, not an exception.
    for (fs::recursive_directory_iterator entry(Catalogue() / WithKindFolder(name, kind), missing), end; entry != end;
         ++entry) {
        // Each step of the iterator turns descent on again, so it is turned off at every entry.
        if (!withSubfolders) entry.disable_recursion_pending();
        if (entry->path().extension() != kind.extension) continue;
        keys.push_back(entry->path().lexically_relative(Catalogue()).replace_extension());
    }
    // The file system gives entries in no set order.
    std::ranges::sort(keys);
    return keys;
}

TextAsset::TextAsset(const AssetFile& file) : text(ReadFile(file.path)) {}

}  // namespace quimbor
