/*
 * Reads the YAML and media below content/ into one list of entries, indexed by section and key.
 * Load parses in parallel, then builds the worlds, then passes the other files one by one to Add,
 * which unrolls the fields of each section and stores the results through Index. Find and Resolve
 * answer from that index by the same key rules. Bodies are kept as written, and Entry::Expanded
 * fills in their variables when asked.
 */
#include "content/source/project.h"

#include <regex>

#include "content/source/parallel.h"
#include "support/files.h"
#include "support/unicode.h"

namespace quimbor::content {
namespace fs = std::filesystem;
namespace {

struct SectionName {
    Section section;
    std::string_view name;
    std::string_view kind;  // how its keys begin; empty where names are global
};

constexpr std::array<SectionName, 6> kSections{{
    {Section::Pictures, "pictures", "Sprites/"},
    {Section::Clips, "clips", "Sounds/"},
    {Section::Videos, "videos", "Movies/"},
    {Section::Prefabs, "prefabs", "Prefabs/"},
    {Section::Parts, "parts", ""},
    {Section::Words, "words", ""},
}};

std::string_view KindOf(Section section) {
    const auto found = std::ranges::find(kSections, section, &SectionName::section);
    return found == kSections.end() ? "" : found->kind;
}

// The section number keeps a picture and a clip of one name apart. Composing makes an accented
// letter match whether it was stored as one code point or two, and lower case makes the lookup
// case-blind.
std::string IndexKey(Section section, std::string_view key) {
    return std::to_string(static_cast<int>(section)) + ToLower(Normalize(key, NormalForm::Composed));
}

// A leading "/" marks a full key, used without its slash. Parts and words ignore the folder. Other
// names are relative to it: the picture "../activity02/cat" in "world02/road01/activity01" becomes
// "Sprites/world02/road01/activity02/cat".
std::string KeyIn(Section section, std::string_view folder, std::string_view name) {
    if (name.starts_with('/')) return std::string(name.substr(1));
    if (section == Section::Parts || section == Section::Words) return std::string(name);
    return std::string(KindOf(section)) + (fs::path(folder) / name).lexically_normal().generic_string();
}

Entry FileEntry(const fs::path& belowContent) {
    const Location where = Location::In("content/" + belowContent.generic_string());
    return {.section = Section::Files,
            .name = belowContent.stem().string(),
            .folder = belowContent.parent_path().generic_string(),
            .key = belowContent.generic_string(),
            .where = where,
            .body = Value(*where.file, where)};
}

// "world03/world.yaml": a world's description, not a file of sections.
bool IsWorldDescription(const fs::path& belowContent) {
    static const std::regex kForm(R"(world\d\d/world\.yaml)");
    return std::regex_match(belowContent.generic_string(), kForm);
}

// The world of the folder "world03", as `${worlds}` gives it: its description, expanded, with its `number` (3) and `id`
// ("03"), and each road's `id`.
Value DescribedWorld(const Value& description, const fs::path& belowContent) {
    const Location& where = description.Where();
    // Drops the five letters of "world". The path must have passed IsWorldDescription, or stoi
    // could throw.
    const std::string id = belowContent.parent_path().generic_string().substr(5);
    // The scope is empty, so a description cannot use `${worlds}`, which is itself built from the
    // descriptions.
    const Value expanded = Scope().Expand(description);
    std::vector<Value::Field> fields = {{"number", {std::to_string(std::stoi(id)), where}, where},
                                        {"id", {id, where}, where}};
    for (const Value::Field& field : expanded.Fields()) {
        if (field.name != "roads") {
            fields.push_back(field);
            continue;
        }
        std::vector<Value> roads;
        for (const Value& road : field.value.Items()) {
            // Roads are numbered by position from "01", so moving one in the list changes its id.
            std::vector<Value::Field> roadFields = {{"id", {fmt::format("{:02}", roads.size() + 1), where}, where}};
            std::ranges::copy(road.Fields(), std::back_inserter(roadFields));
            roads.emplace_back(std::move(roadFields), road.Where());
        }
        fields.push_back({field.name, {std::move(roads), field.value.Where()}, field.where});
    }
    return {std::move(fields), where};
}

}  // namespace

Value Entry::Expanded(const Value& arguments) const {
    return scope.Call(body, arguments).Expand(body);
}

std::vector<std::string> Project::Load() {
    static const std::set<std::string> kMedia = {".svg", ".png", ".mp3", ".wav", ".mp4"};
    const fs::path content = _root / "content";
    std::vector<fs::path> yaml;
    std::vector<fs::path> media;
    for (const fs::path& file : fs::recursive_directory_iterator(content)) {
        if (file.filename().string().starts_with('.')) continue;
        if (file.extension() == ".yaml") yaml.push_back(file.lexically_relative(content));
        if (kMedia.contains(ToLower(file.extension().string()))) media.push_back(file.lexically_relative(content));
    }
    // Directory order is unspecified. Sorting fixes the order of the entries and decides which of
    // two duplicates counts as the first.
    std::ranges::sort(yaml);
    std::ranges::sort(media);

    std::vector<Value> parsed(yaml.size());
    std::vector<std::string> errors = InParallel(yaml.size(), [&](size_t index) {
        // Each call writes its own slot, so no lock is needed. A file that fails to parse leaves
        // its slot a default Value.
        parsed[index] = Value::Parse(ReadFile(content / yaml[index]), "content/" + yaml[index].generic_string());
    });
    // Notes a ContentError and goes on, so one run can report mistakes from several files. Other
    // exceptions pass through.
    const auto attempt = [&](const auto& step) {
        try {
            step();
        } catch (const ContentError& error) {
            errors.push_back(error.what());
        }
    };
    std::vector<Value> worlds;
    for (size_t index = 0; index < yaml.size(); ++index) {
        if (IsWorldDescription(yaml[index]))
            attempt([&] { worlds.push_back(DescribedWorld(parsed[index], yaml[index])); });
    }
    // Must be set before the first Add, which copies `_worlds` into the scope of the file.
    _worlds = Value(std::move(worlds), Location::In("content/world01/world.yaml"));
    for (size_t index = 0; index < yaml.size(); ++index) {
        if (IsWorldDescription(yaml[index])) continue;
        attempt([&] { Add(parsed[index], yaml[index].parent_path().generic_string()); });
    }
    for (const fs::path& file : media) attempt([&] { Index(FileEntry(file)); });
    return errors;
}

void Project::Add(const Value& file, const std::string& folder) {
    file.AllowOnly({"folder", "let", "speaker", "subtitle", "spelling", "pictures", "parts", "clips", "videos",
                    "prefabs", "words"});
    const std::string keyFolder = file["folder"].Text(folder);
    // `params` is not among the allowed fields, so Call adds just the file's `let`, which may use
    // `worlds`.
    const Scope fileScope = Scope().With("worlds", _worlds).Call(file, {});
    for (const SectionName& section : kSections) {
        const Value entries = file[section.name];
        for (const Value::Field& field : entries.Fields()) {
            for (const Scope& scope : fileScope.Repeat(field.value)) {
                const std::string name = scope.ExpandText(field.name, field.where);
                Index({.section = section.section,
                       .name = name.substr(name.rfind('/') + 1),
                       .folder = keyFolder,
                       .key = KeyIn(section.section, keyFolder, name),
                       .where = field.where,
                       .body = field.value,
                       .scope = scope,
                       .file = file});
            }
        }
    }
}

void Project::Index(Entry entry) {
    // The size before the push is the position the entry will get, so this step and push_back must
    // stay together. A duplicate leaves both containers as they were.
    const auto [slot, isNew] = _index.try_emplace(IndexKey(entry.section, entry.key), _entries.size());
    if (!isNew) {
        const Location& first = _entries[slot->second].where;
        throw ContentError(entry.where, fmt::format("\"{}\" is already made at {}", entry.key, first.ToString()));
    }
    _entries.push_back(std::move(entry));
}

const Entry* Project::Find(Section section, std::string_view key) const {
    const auto found = _index.find(IndexKey(section, key));
    // A deque does not move its elements on push_back, so pointers given out here stay valid while
    // entries are added.
    return found == _index.end() ? nullptr : &_entries[found->second];
}

// The nearest meaning wins: a "cat" of the folder is found before any other. Then the name is
// tried as a full key, and last with its kind in front, so "world02/cat" finds
// "Sprites/world02/cat".
const Entry* Project::Resolve(Section section, std::string_view name, std::string_view folder) const {
    if (const Entry* near = Find(section, KeyIn(section, folder, name))) return near;
    if (const Entry* whole = Find(section, name)) return whole;
    return Find(section, fmt::format("{}{}", KindOf(section), name));
}

}  // namespace quimbor::content
