#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/scene/node.h"

namespace quimbor {

// A value from a scene file on its way into a component's field. A type becomes usable as a field by having a function
// `void Read(const Data&, T&)`. Whatever Read throws is reported with the value's file and line.
class Data {
public:
    Data(const nlohmann::ordered_json& value, Node& owner, Node& root) : _value(value), _owner(owner), _root(root) {}

    bool IsList() const;
    bool IsMap() const;
    std::string Text() const;
    // The items of a list; a lone value counts as a list of one.
    std::vector<Data> Items() const;
    std::vector<std::pair<std::string, Data>> Entries() const;
    std::optional<Data> Find(std::string_view key) const;
    // The node that the value names: "." or a path from the field's own node (".." goes up), else a path that starts
    // anywhere in the same template. None for an empty text.
    Ref<Node> NamedNode() const;

    template <class T>
    T As() const {
        T value{};
        Read(*this, value);
        return value;
    }

    // Reads an enumeration: `align = data.Choose<Align>({{"left", Align::Left}, {"right", Align::Right}})`.
    template <class T>
    T Choose(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        std::string names;
        for (const auto& [name, value] : choices) {
            if (name == Text()) return value;
            names.append(names.empty() ? "one of " : ", ").append(name);
        }
        Expected(names);
    }

    // Reads a map into a record's fields and refuses any other key: `data.Unpack("fps", clip.fps, "loop", clip.loop)`.
    template <class... NamesAndFields>
    void Unpack(NamesAndFields&&... namesAndFields) const {
        for (const auto& [key, value] : Entries()) value.UnpackInto(key, namesAndFields...);
    }

    [[noreturn]] void Expected(std::string_view what) const;

private:
    void UnpackInto(const std::string& key) const { throw std::runtime_error("unknown key \"" + key + "\""); }
    template <class T, class... Rest>
    void UnpackInto(const std::string& key, std::string_view name, T& field, Rest&... rest) const {
        key == name ? Read(*this, field) : UnpackInto(key, rest...);
    }

    const nlohmann::ordered_json& _value;
    Node& _owner;
    Node& _root;
};

void Read(const Data& data, bool& value);
void Read(const Data& data, int& value);
void Read(const Data& data, float& value);
void Read(const Data& data, std::string& value);
// [x, y], or one number for both.
void Read(const Data& data, Vec2& value);
// [x, y, z], or [x, y] leaving z as it was.
void Read(const Data& data, Vec3& value);
void Read(const Data& data, Color& value);
// [left, bottom, right, top]
void Read(const Data& data, Rect& value);
void Read(const Data& data, Ref<Node>& value);

template <class T>
void Read(const Data& data, Ref<T>& component) {
    const Ref<Node> node = data.NamedNode();
    component = node ? node->Get<T>() : nullptr;
}

template <class T>
void Read(const Data& data, std::optional<T>& value) {
    value = data.As<T>();
}

template <class T>
void Read(const Data& data, std::vector<T>& values) {
    values.clear();
    for (const Data& item : data.Items()) values.push_back(item.As<T>());
}

template <class T, class Less>
void Read(const Data& data, std::map<std::string, T, Less>& values) {
    values.clear();
    for (const auto& [key, item] : data.Entries()) values[key] = item.template As<T>();
}

}  // namespace quimbor
