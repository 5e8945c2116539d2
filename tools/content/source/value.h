#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quimbor::content {

// A place in a source file, named from the project's root.
struct Location {
    std::shared_ptr<const std::string> file;
    int line = 1;

    static Location In(std::string file, int line = 1);
    std::string ToString() const;
};

// A mistake in the content. It reads "content/x/pictures.yaml:12: message".
class ContentError : public std::runtime_error {
public:
    ContentError(const Location& where, std::string_view message);
};

// Runs `work`, and gives the location `where` to any error of it that has none.
void Blaming(const Location& where, const std::function<void()>& work);

// A YAML value that remembers where it was written, so that asking it for the wrong thing throws a ContentError which
// points there. Values are immutable, cheap to copy and safe to share between threads.
class Value {
public:
    struct Field;

    Value() = default;  // absent
    Value(std::string text, Location where);
    Value(std::vector<Value> items, Location where);
    Value(std::vector<Field> fields, Location where);
    static Value Parse(const std::string& yaml, const std::string& fileName);

    // False for a missing field and for one written with no value.
    explicit operator bool() const { return _data != nullptr; }
    bool IsText() const;
    bool IsList() const;
    bool IsMap() const;

    const std::string& Text() const;
    double Number() const;
    bool Flag() const;
    std::string Text(std::string_view ifAbsent) const { return *this ? Text() : std::string(ifAbsent); }
    double Number(double ifAbsent) const { return *this ? Number() : ifAbsent; }
    bool Flag(bool ifAbsent) const { return *this ? Flag() : ifAbsent; }

    // Both are empty for an absent value. Fields keep their written order.
    const std::vector<Value>& Items() const;
    const std::vector<Field>& Fields() const;
    // Absent when this is no map or has no such field.
    Value operator[](std::string_view name) const;
    Value Required(std::string_view name) const;
    // Refuses any other field, which catches misspellings.
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    // The value on one line, without its location: equal values give equal texts.
    std::string Dump() const;
    const Location& Where() const { return _where; }
    Value At(Location where) const;
    [[noreturn]] void Fail(std::string_view message) const;

private:
    struct Data;
    std::shared_ptr<const Data> _data;
    Location _where;
};

struct Value::Field {
    std::string name;
    Value value;
    Location where;  // of the name
};

}  // namespace quimbor::content
