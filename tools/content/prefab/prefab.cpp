/*
 * Works out a prefab entry into the JSON of a tree of nodes. Flattener fills in an entry's
 * arguments, makes its relative keys full and lays its own fields over those of the template it
 * extends, recursively for templates and children. NodeJson then checks the field names and writes
 * the result. Values keep their locations through all of this, so that the JSON can say where each
 * node, component and field was written.
 */
#include "content/prefab/prefab.h"

#include <nlohmann/json.hpp>

namespace quimbor::content {
namespace {

using Json = nlohmann::ordered_json;
using Fields = std::vector<Value::Field>;

// `Button: false` takes away a component or a child that a template gave.
bool IsRemoved(const Value& value) {
    return value.IsText() && value.Text() == "false";
}

// Maps merge field by field; anything else replaces what it meets.
Value Merge(const Value& base, const Value& over) {
    // A field left without a value keeps the map that the template gave, but it does replace a
    // text or a list.
    if (!over && base.IsMap()) return base;
    if (!base.IsMap() || !over.IsMap()) return over;
    Fields merged = base.Fields();
    for (const Value::Field& field : over.Fields()) {
        bool met = false;
        // Looks only at the fields that came from the base, not at those added below. The span is
        // made anew for each field because push_back may move the vector. An overridden field
        // keeps its place: A, B under B, C gives A, B, C.
        for (Value::Field& inherited : std::span(merged).first(base.Fields().size())) {
            if (inherited.name != field.name) continue;
            inherited = {field.name, Merge(inherited.value, field.value), field.where};
            met = true;
        }
        if (!met) merged.push_back(field);
    }
    return {std::move(merged), over.Where()};
}

// Turns each "./x" and "../x" into a key, while it is still known in which folder it was written.
Value WithFullKeys(const Value& value, const std::string& folder) {
    if (value.IsText()) {
        if (!value.Text().starts_with("./") && !value.Text().starts_with("../")) return value;
        // In the folder "Cards/Test", "./x" becomes "Cards/Test/x" and "../x" becomes "Cards/x".
        return {(std::filesystem::path(folder) / value.Text()).lexically_normal().generic_string(), value.Where()};
    }
    if (value.IsList()) {
        std::vector<Value> items = value.Items();
        for (Value& item : items) item = WithFullKeys(item, folder);
        return {std::move(items), value.Where()};
    }
    if (!value) return value;
    Fields fields = value.Fields();
    for (Value::Field& field : fields) field.value = WithFullKeys(field.value, folder);
    return {std::move(fields), value.Where()};
}

// Replaces every `extends` by what it stands for.
class Flattener {
public:
    explicit Flattener(const Project& project) : _project(project) {}

    Value Template(const Entry& entry, const Value& arguments) {
        // The stack holds the entries now being expanded, through which Base notices a cycle.
        _open.push_back(&entry);
        // The keys must be made full before Node runs. The `with` of this entry is then already
        // resolved against this entry's folder when it goes to a template, which may lie in
        // another one.
        const Value node = Node(WithFullKeys(entry.Expanded(arguments), entry.folder), entry.folder);
        _open.pop_back();
        return node;
    }

private:
    Value Node(const Value& node, const std::string& folder) {
        // The "false" has to survive as a value here, so that Merge can put it over the template's
        // child. NodeJson leaves it out at the end.
        if (IsRemoved(node)) return node;
        Fields own;
        for (const Value::Field& field : node.Fields()) {
            if (field.name == "extends" || field.name == "with") continue;
            own.push_back(field);
            if (field.name != "children") continue;
            // Children are expanded before the merge, so each one's own `extends` is gone when it
            // meets the template's child of the same name.
            Fields children = field.value.Fields();
            for (Value::Field& child : children) child.value = Node(child.value, folder);
            own.back().value = Value(std::move(children), field.where);
        }
        if (node["with"] && !node["extends"]) node["with"].Fail("\"with\" needs an \"extends\" beside it");
        // Without `extends` the base is an empty value, and Merge returns the node's own fields as
        // they are.
        const Value base = node["extends"] ? Base(node["extends"], node["with"], folder) : Value();
        return Merge(base, Value(std::move(own), node.Where()));
    }

    Value Base(const Value& name, const Value& arguments, const std::string& folder) {
        const Entry* entry = _project.Resolve(Section::Prefabs, name.Text(), folder);
        if (!entry) name.Fail("there is no prefab " + name.Dump());
        // If A extends B and B extends A, the second A is still open and fails here; without this
        // the recursion would not end.
        if (std::ranges::count(_open, entry) > 0) name.Fail(name.Dump() + " ends up extending itself");
        const Value base = Template(*entry, arguments);
        Fields fields = base.Fields();
        // The template's name is dropped, so that a node without a `name` of its own keeps the one
        // NodeJson was given, such as a child's key.
        std::erase_if(fields, [](const Value::Field& field) { return field.name == "name"; });
        return {std::move(fields), base.Where()};
    }

    const Project& _project;
    std::vector<const Entry*> _open;
};

Json ValueJson(const Value& value) {
    if (!value.IsList() && !value.IsMap()) return value.Text("");
    // Made as an array or an object at once, so that an empty list is written as [] and not as
    // null.
    Json json = value.IsList() ? Json::array() : Json::object();
    if (value.IsList()) {
        for (const Value& item : value.Items()) json.push_back(ValueJson(item));
    } else {
        for (const Value::Field& field : value.Fields()) json[field.name] = ValueJson(field.value);
    }
    return json;
}

// "AudioSource#2" is a node's second AudioSource.
Json ComponentJson(const Value::Field& component) {
    // Without a "#", `find` gives npos and `substr` keeps the whole name.
    Json json = {{"type", component.name.substr(0, component.name.find('#'))},
                 {"source", component.where.ToString()},
                 {"fields", Json::object()},
                 {"sources", Json::object()}};
    for (const Value::Field& field : component.value.Fields()) {
        json["fields"][field.name] = ValueJson(field.value);
        json["sources"][field.name] = field.where.ToString();
    }
    return json;
}

Json NodeJson(const std::string& name, const Value& node, const Location& where) {
    static const std::set<std::string> kNodeFields = {"name", "tag", "active", "position", "rotation", "scale"};
    Json json = {{"name", name}, {"source", where.ToString()}};
    for (const Value::Field& field : node.Fields()) {
        if (kNodeFields.contains(field.name)) {
            // A node field without a value is left out of the JSON.
            if (field.value) json[field.name] = ValueJson(field.value);
        } else if (field.name == "children") {
            for (const Value::Field& child : field.value.Fields()) {
                // The first push creates the array, so a node whose children are all removed has
                // no "children" at all.
                if (!IsRemoved(child.value)) json["children"].push_back(NodeJson(child.name, child.value, child.where));
            }
        } else if (!std::isupper(static_cast<unsigned char>(field.name[0]))) {
            // The first letter tells a component from a misspelt node field: "Button" passes,
            // while "positon" stops here with its location.
            throw ContentError(field.where,
                               fmt::format("a node has no \"{}\"; components are Capitalised", field.name));
        } else if (!IsRemoved(field.value)) {
            json["components"].push_back(ComponentJson(field));
        }
    }
    return json;
}

}  // namespace

std::string ExpandPrefab(const Entry& entry, const Project& project) {
    return NodeJson(entry.name, Flattener(project).Template(entry, {}), entry.where).dump();
}

std::vector<std::pair<std::string, std::string>> ExpandPrefabs(const std::string& yaml, const std::string& folder) {
    Project project;
    // The sources in the resulting JSON name "inline.yaml" as their file.
    project.Add(Value::Parse(yaml, "inline.yaml"), folder);
    std::vector<std::pair<std::string, std::string>> prefabs;
    for (const Entry& entry : project.Entries()) {
        if (entry.section == Section::Prefabs) prefabs.emplace_back(entry.key, ExpandPrefab(entry, project));
    }
    return prefabs;
}

}  // namespace quimbor::content
