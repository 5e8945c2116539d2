#pragma once

#include <deque>
#include <filesystem>
#include <unordered_map>

#include "content/source/scope.h"

namespace quimbor::content {

// `Files` holds each SVG, PNG, MP3, WAV and MP4 below content/; the others are the sections of a YAML file.
enum class Section { Pictures, Parts, Clips, Videos, Prefabs, Words, Files };

// One named thing of a section, after its `for` is unrolled.
struct Entry {
    Section section;
    std::string name;    // "cat"
    std::string folder;  // "world02/road01/activity01"
    // "Sprites/world02/road01/activity01/cat". A part's or a word's is its name; a file's has its extension.
    std::string key;
    Location where;
    Value body;   // as written; for a file, its path from the project's root
    Scope scope;  // the variables of its `for`
    Value file;   // the whole YAML file, for defaults such as `speaker`

    // The body, expanded with the given parameters or their defaults.
    Value Expanded(const Value& arguments = {}) const;
};

// Everything written in content/, read and indexed. Immutable once loaded.
class Project {
public:
    explicit Project(std::filesystem::path root = {}) : _root(std::move(root)) {}

    // Reads all of content/ and returns the mistakes found.
    std::vector<std::string> Load();
    // Adds one parsed YAML file, or throws.
    void Add(const Value& file, const std::string& folder);

    // The folder that holds content/ and node_modules/.
    const std::filesystem::path& Root() const { return _root; }
    const std::deque<Entry>& Entries() const { return _entries; }
    // By key, case-blind; null if there is none.
    const Entry* Find(Section section, std::string_view key) const;
    // What `name` means when written in `folder`: a name of that folder ("x", "./x", "../y/x"), else a key with or
    // without its kind.
    const Entry* Resolve(Section section, std::string_view name, std::string_view folder) const;

private:
    void Index(Entry entry);

    std::filesystem::path _root;
    // Every world's description (content/worldNN/world.yaml), in order: `${worlds}` in any file.
    Value _worlds;
    std::deque<Entry> _entries;
    std::unordered_map<std::string, size_t> _index;
};

}  // namespace quimbor::content
