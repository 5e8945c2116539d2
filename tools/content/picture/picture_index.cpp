/*
 * Indexes the project's pictures and part files by name, and finds what a name means where it is
 * used. The constructor sorts entries into paintings, generated pictures and part files; Resolve
 * then tries candidates from the nearest to the most general. The maps hold pointers to the
 * project's entries, so the project has to outlive the index.
 */
#include "content/picture/picture_index.h"

#include "support/unicode.h"

namespace quimbor::content {
namespace fs = std::filesystem;
namespace {

// Makes keys equal that differ in case or in how an accent is encoded. Both storing and looking up
// go through it, or they would miss each other.
std::string Folded(std::string_view key) {
    return ToLower(Normalize(key, NormalForm::Composed));
}

bool IsPartFile(const Entry& entry) {
    const bool isDrawing = HasExtension(entry, ".svg") || HasExtension(entry, ".png");
    // The added slashes make the match cover whole folder names: "animals/parts" matches,
    // "counterparts" does not.
    return isDrawing && ("/" + entry.folder + "/").find("/parts/") != std::string::npos;
}

// Counts the leading folders that two paths share: "a/b/c" and "a/b/d" give 2.
std::ptrdiff_t SharedFolders(const fs::path& a, const fs::path& b) {
    return std::distance(a.begin(), std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first);
}

}  // namespace

// The key is lowered but the extension is not, so it has to be given in lower case.
bool HasExtension(const Entry& entry, std::string_view extension) {
    return entry.section == Section::Files && ToLower(entry.key).ends_with(extension);
}

std::string PictureKey(const Entry& entry) {
    if (entry.section == Section::Words) return "Sprites/Words/" + entry.key;
    if (entry.section == Section::Files) return (fs::path("Sprites") / entry.folder / entry.name).generic_string();
    return entry.key;
}

bool IsPicture(const Entry& entry) {
    if (entry.section == Section::Words) {
        const auto has = [&](const char* source) { return static_cast<bool>(entry.body[source]); };
        return std::ranges::any_of(kLayerSources, has);
    }
    if (HasExtension(entry, ".svg") || HasExtension(entry, ".png")) return !IsPartFile(entry);
    return entry.section == Section::Pictures;
}

PictureIndex::PictureIndex(const Project& project) : _project(project) {
    for (const Entry& entry : project.Entries()) {
        if (IsPartFile(entry)) _partFiles[Folded(entry.name)].push_back(&entry);
        // A painting and a generated picture may share a key, as they go into separate maps.
        // Within one map the first entry of a key stays.
        if (!IsPicture(entry)) continue;
        (HasExtension(entry, ".png") ? _paintings : _generated).emplace(Folded(PictureKey(entry)), &entry);
    }
}

const Entry* PictureIndex::FindGenerated(const std::string& key) const {
    const auto found = _generated.find(Folded(key));
    return found == _generated.end() ? nullptr : found->second;
}

const Entry* PictureIndex::Find(const std::string& key) const {
    const auto painting = _paintings.find(Folded(key));
    return painting == _paintings.end() ? FindGenerated(key) : painting->second;
}

const Entry& PictureIndex::Resolve(const Value& name, std::string_view folder, const Entry* user) const {
    std::string text = name.Text();
    if (text.ends_with(".svg")) text.resize(text.size() - 4);
    // Names may climb: "../cat" in "animals/farm" becomes "animals/cat".
    const auto in = [&](const fs::path& base) { return (base / text).lexically_normal().generic_string(); };
    const auto isOther = [&](const Entry* entry) {
        // The picture that Find gives for the user's own key is passed over as well, so a painting
        // that replaces the user is not taken for its part.
        const bool replacesUser = entry && user && IsPicture(*user) && entry == Find(PictureKey(*user));
        return entry && entry != user && !replacesUser;
    };

    const Entry* part = _project.Find(Section::Parts, text);
    if (isOther(part) && part->folder == folder) return *part;
    // A part of the same folder came first; now come the folder's pictures and files, its parts
    // folder, and last a part from another folder.
    for (const Entry* entry : {Find("Sprites/" + in(folder)), _project.Find(Section::Files, in(folder) + ".svg"),
                               _project.Find(Section::Files, in(fs::path(folder) / "parts") + ".svg"), part}) {
        if (isOther(entry)) return *entry;
    }
    if (text.starts_with('/')) text.erase(0, 1);
    // These lookups go from the root. They are made before the first is tested, so an ambiguous
    // part file fails here even if a later candidate would match.
    for (const Entry* entry : {NearestPartFile(name, folder), Find(text), Find("Sprites/" + text),
                               _project.Find(Section::Files, text + ".svg")}) {
        if (isOther(entry)) return *entry;
    }
    name.Fail("there is no picture, part or SVG file " + name.Dump());
}

const Entry* PictureIndex::NearestPartFile(const Value& name, std::string_view folder) const {
    const auto found = _partFiles.find(Folded(name.Text()));
    if (found == _partFiles.end()) return nullptr;
    const auto nearness = [&](const Entry* file) { return SharedFolders(Folded(file->folder), Folded(folder)); };
    // The list is not empty, since the constructor creates it by adding a file. On a tie this
    // takes the first file, and the loop below then reports the other.
    const Entry* nearest = std::ranges::max(found->second, {}, nearness);
    for (const Entry* other : found->second) {
        if (other == nearest || nearness(other) < nearness(nearest)) continue;
        name.Fail(fmt::format("{} may be {} or {}; give its path", name.Dump(), nearest->key, other->key));
    }
    return nearest;
}

}  // namespace quimbor::content
