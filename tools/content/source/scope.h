#pragma once

#include "content/source/value.h"

namespace quimbor::content {

// The names that `${...}` can use at one place: the palette, parameters and the variables of enclosing `for`s.
class Scope {
public:
    // Absent for an unknown name.
    Value Find(std::string_view name) const;
    Scope With(std::string name, Value value) const;
    // Adds the fields of a map that is already expanded.
    Scope WithAll(const Value& variables) const;
    // Enters a definition: its `params`, replaced by the already expanded `arguments`, and then its `let`.
    // An argument that is no parameter is an error.
    Scope Call(const Value& definition, const Value& arguments) const;

    // One scope for each time that `value` counts, by its `for` and `if`; just this scope if it has neither.
    std::vector<Scope> Repeat(const Value& value) const;
    // Fills in every `${...}`, to any depth. Items and fields within are repeated or dropped by their `for` and `if`.
    // The result has no `for`, `if`, `params` or `let`.
    Value Expand(const Value& value) const;
    std::string ExpandText(std::string_view text, const Location& where) const;

private:
    struct Variable;
    std::shared_ptr<const Variable> _innermost;
};

}  // namespace quimbor::content
