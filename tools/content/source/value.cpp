/*
 * Turns YAML text into a tree of immutable values that each know their file and line, and answers
 * requests for a text, number, flag, list or map. Parse checks the encoding, lets yaml-cpp build
 * its nodes and hands the root to Convert, which walks them recursively. A request that does not
 * fit the value ends in Fail, which throws a ContentError at the value's own place. Copies share
 * one Data block, and an absent value has none.
 */
#include "content/source/value.h"

#include <charconv>
#include <fmt/ranges.h>
#include <variant>
#include <yaml-cpp/yaml.h>

#include "support/unicode.h"

namespace quimbor::content {
namespace {

Value Convert(const YAML::Node& node, Location where) {
    where.line = node.Mark().line + 1;
    if (node.IsScalar()) return {node.Scalar(), where};
    if (node.IsSequence()) {
        std::vector<Value> items;
        for (const YAML::Node& item : node) items.push_back(Convert(item, where));
        return {std::move(items), where};
    }
    // A null node, such as the one after `key:`, becomes an absent value that still has a place.
    if (!node.IsMap()) return Value().At(where);

    std::vector<Value::Field> fields;
    for (const auto& pair : node) {
        const Value name = Convert(pair.first, where);
        // A key that is a list, a map or null ends here, because Text() throws for it.
        const auto earlier = std::ranges::find(fields, name.Text(), &Value::Field::name);
        // Two loops may well share a name such as "${word}".
        if (earlier != fields.end() && name.Text().find("${") == std::string::npos) {
            name.Fail(fmt::format("\"{}\" is already given at {}", name.Text(), earlier->where.ToString()));
        }
        const Value value = Convert(pair.second, where);
        // A field with no value is kept, so AllowOnly still checks its name. Errors about it point
        // at the name.
        fields.push_back({name.Text(), value ? value : value.At(name.Where()), name.Where()});
    }
    return {std::move(fields), where};
}

}  // namespace

Location Location::In(std::string file, int line) {
    return {std::make_shared<const std::string>(std::move(file)), line};
}

std::string Location::ToString() const {
    return fmt::format("{}:{}", file ? *file : "?", line);
}

ContentError::ContentError(const Location& where, std::string_view message)
    : runtime_error(fmt::format("{}: {}", where.ToString(), message)) {}

// A ContentError passes unchanged, since its own place is more exact. Its handler must come first,
// because the second one would catch it too.
void Blaming(const Location& where, const std::function<void()>& work) {
    try {
        work();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        throw ContentError(where, error.what());
    }
}

struct Value::Data {
    std::variant<std::string, std::vector<Value>, std::vector<Field>> content;
};

Value::Value(std::string text, Location where)
    : _data(std::make_shared<Data>(Data{std::move(text)})), _where(std::move(where)) {}

Value::Value(std::vector<Value> items, Location where)
    : _data(std::make_shared<Data>(Data{std::move(items)})), _where(std::move(where)) {}

Value::Value(std::vector<Field> fields, Location where)
    : _data(std::make_shared<Data>(Data{std::move(fields)})), _where(std::move(where)) {}

Value Value::Parse(const std::string& yaml, const std::string& fileName) {
    if (!IsValidUtf8(yaml)) throw ContentError(Location::In(fileName), "the file is not UTF-8");
    try {
        return Convert(YAML::Load(yaml), Location::In(fileName));
    } catch (const YAML::Exception& error) {
        throw ContentError(Location::In(fileName, error.mark.line + 1), "bad YAML: " + error.msg);
    }
}

bool Value::IsText() const {
    return _data && std::holds_alternative<std::string>(_data->content);
}

bool Value::IsList() const {
    return _data && std::holds_alternative<std::vector<Value>>(_data->content);
}

bool Value::IsMap() const {
    return _data && std::holds_alternative<std::vector<Field>>(_data->content);
}

// Numbers and flags are texts as well, since Convert keeps each scalar as a string. The reference
// points into the shared data and is valid while some copy of the value lives.
const std::string& Value::Text() const {
    if (!IsText()) Fail("expected a text or a number, not " + Dump());
    return std::get<std::string>(_data->content);
}

double Value::Number() const {
    const std::string& text = Text();
    const char* end = text.data() + text.size();
    double number = 0;
    // from_chars accepts no leading plus, so "+5" is read from its second character.
    const auto result = std::from_chars(text.data() + text.starts_with('+'), end, number);
    // Checking `ptr` refuses "12px", which would otherwise read as 12. from_chars also accepts
    // "inf" and "nan", hence the test for finite numbers.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) {
        Fail("expected a number, not " + Dump());
    }
    return number;
}

bool Value::Flag() const {
    if (Text() != "true" && Text() != "false") Fail("expected true or false, not " + Dump());
    return Text() == "true";
}

const std::vector<Value>& Value::Items() const {
    // Static, because the caller gets a reference to it.
    static const std::vector<Value> kNone;
    if (!_data) return kNone;
    if (!IsList()) Fail("expected a list, not " + Dump());
    return std::get<std::vector<Value>>(_data->content);
}

const std::vector<Value::Field>& Value::Fields() const {
    static const std::vector<Field> kNone;
    if (!_data) return kNone;
    if (!IsMap()) Fail("expected a map, not " + Dump());
    return std::get<std::vector<Field>>(_data->content);
}

Value Value::operator[](std::string_view name) const {
    if (IsMap()) {
        for (const Field& field : Fields()) {
            if (field.name == name) return field.value;
        }
    }
    // The absent result takes the map's place, so a later Fail on it still points somewhere
    // useful.
    return Value().At(_where);
}

Value Value::Required(std::string_view name) const {
    const Value value = (*this)[name];
    // A field written without a value counts as missing too. The error points at the map.
    if (!value) Fail(fmt::format("\"{}\" is missing", name));
    return value;
}

void Value::AllowOnly(std::initializer_list<std::string_view> names) const {
    for (const Field& field : Fields()) {
        if (std::ranges::find(names, field.name) != names.end()) continue;
        throw ContentError(field.where,
                           fmt::format("unknown field \"{}\"; expected {}", field.name, fmt::join(names, ", ")));
    }
}

// Texts are quoted and escaped: {a: 1, b: [x]} gives {a: "1", b: ["x"]}. Maps with the same fields
// in another order give different texts.
std::string Value::Dump() const {
    if (!_data) return "nothing";
    if (IsText()) return fmt::format("{:?}", Text());
    std::vector<std::string> parts;
    if (IsList()) {
        for (const Value& item : Items()) parts.push_back(item.Dump());
        return fmt::format("[{}]", fmt::join(parts, ", "));
    }
    for (const Field& field : Fields()) parts.push_back(field.name + ": " + field.value.Dump());
    return fmt::format("{{{}}}", fmt::join(parts, ", "));
}

// Only the outer value gets the new place; items and fields within keep theirs.
Value Value::At(Location where) const {
    Value moved = *this;
    moved._where = std::move(where);
    return moved;
}

void Value::Fail(std::string_view message) const {
    throw ContentError(_where, message);
}

}  // namespace quimbor::content
