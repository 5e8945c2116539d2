/*
 * Turns JSON from a scene file into typed values. A Read function asks Data for text, items or
 * entries and converts what it gets, and lists and vectors come down to single values read the
 * same way. Data only refers to its JSON and its nodes, so they must outlive it. A value of the
 * wrong shape ends in Expected, which throws.
 */
#include "engine/scene/data.h"

#include <charconv>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quimbor {
namespace {

template <class T>
T ReadNumber(const Data& data, std::string_view what) {
    // A JSON 12 and a quoted "12" give the same text. All of it must be used up: read as an int,
    // "1.5" stops at the point and is refused, and so is an empty text.
    const std::string text = data.Text();
    const char* end = text.data() + text.size();
    T number{};
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end) data.Expected(what);
    return number;
}

std::vector<float> ReadNumbers(const Data& data, size_t least, size_t most, std::string_view what) {
    auto numbers = data.As<std::vector<float>>();
    if (numbers.size() < least || numbers.size() > most) data.Expected(what);
    return numbers;
}

}  // namespace

bool Data::IsList() const {
    return _value.is_array();
}

bool Data::IsMap() const {
    return _value.is_object();
}

std::string Data::Text() const {
    if (_value.is_structured()) Expected("a single value");
    // A null reads as empty text, so it clears a string field and names no node.
    if (_value.is_null()) return {};
    return _value.is_string() ? _value.get<std::string>() : _value.dump();
}

std::vector<Data> Data::Items() const {
    if (!IsList()) return {*this};
    std::vector<Data> items;
    for (const auto& item : _value) items.emplace_back(item, _owner, _root);
    return items;
}

std::vector<std::pair<std::string, Data>> Data::Entries() const {
    if (!IsMap()) Expected("a map");
    std::vector<std::pair<std::string, Data>> entries;
    for (const auto& entry : _value.items()) entries.emplace_back(entry.key(), Data(entry.value(), _owner, _root));
    return entries;
}

std::optional<Data> Data::Find(std::string_view key) const {
    const auto found = _value.find(key);
    if (found == _value.end()) return {};
    return Data(*found, _owner, _root);
}

Ref<Node> Data::NamedNode() const {
    const std::string path = Text();
    if (path.empty()) return nullptr;
    // The field's own node is tried first, so a nearby match wins over the same path elsewhere.
    // After that the first match wins, with starting points taken depth first from the root.
    if (const Ref<Node> near = _owner.FindChild(path)) return near;
    if (path == _root.name) return &_root;
    for (const Ref<Node>& start : _root.Tree()) {
        if (const Ref<Node> far = start->FindChild(path)) return far;
    }
    Expected("the path of a node in this template");
}

void Data::Expected(std::string_view what) const {
    throw std::runtime_error(fmt::format("expected {}, not {}", what, _value.dump()));
}

void Read(const Data& data, bool& value) {
    value = data.Choose<bool>({{"true", true}, {"false", false}});
}

void Read(const Data& data, int& value) {
    value = ReadNumber<int>(data, "a whole number");
}

void Read(const Data& data, float& value) {
    value = ReadNumber<float>(data, "a number");
}

void Read(const Data& data, std::string& value) {
    value = data.Text();
}

void Read(const Data& data, Vec2& value) {
    const auto numbers = ReadNumbers(data, 1, 2, "[x, y]");
    // A lone 5 arrives as a list of one, whose front and back are the same, giving {5, 5}.
    value = {numbers.front(), numbers.back()};
}

void Read(const Data& data, Vec3& value) {
    const auto numbers = ReadNumbers(data, 2, 3, "[x, y] or [x, y, z]");
    // Two numbers keep the z that the caller passed in, so a scale whose z is 1 stays at 1.
    value = {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : value.z};
}

void Read(const Data& data, Color& value) {
    const auto color = Color::Parse(data.Text());
    if (!color) data.Expected("a colour");
    value = *color;
}

void Read(const Data& data, Rect& value) {
    const auto numbers = ReadNumbers(data, 4, 4, "[left, bottom, right, top]");
    value = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

void Read(const Data& data, Ref<Node>& value) {
    value = data.NamedNode();
}

}  // namespace quimbor
