/*
 * Holds variables and fills them into values. A Scope is a chain of variables that do not change,
 * so With returns a new scope and leaves the old one usable. Expand walks a value: Repeat gives
 * the scopes that `for` and `if` ask for, Call adds parameter defaults and `let`, and expressions
 * go to Evaluate, which comes back to Find for names.
 */
#include "content/source/scope.h"

#include "content/source/expression.h"
#include "content/source/palette.h"

namespace quimbor::content {
namespace {

bool IsControlField(std::string_view name) {
    return name == "for" || name == "if" || name == "params" || name == "let";
}

// What a `for` variable runs through: a list, a range such as 1..6, or a map's {key, value} pairs.
std::vector<Value> Steps(const Value& source) {
    if (source.IsList()) return source.Items();
    const Location& where = source.Where();
    std::vector<Value> steps;
    if (source.IsMap()) {
        for (const Value::Field& field : source.Fields()) {
            const std::vector<Value::Field> pair = {{"key", {field.name, where}, where}, {"value", field.value, where}};
            steps.emplace_back(pair, where);
        }
        return steps;
    }
    const size_t dots = source.Text().find("..");
    if (dots == std::string::npos) source.Fail("expected a list or a range such as 1..6, not " + source.Dump());
    const long first = std::lround(Value(source.Text().substr(0, dots), where).Number());
    const long last = std::lround(Value(source.Text().substr(dots + 2), where).Number());
    // Both ends count: "1..3" gives 1, 2 and 3, while "3..1" gives nothing.
    for (long step = first; step <= last; ++step) steps.emplace_back(std::to_string(step), where);
    return steps;
}

// Several variables nest, the last one running fastest: a over 1..2 and b over 1..3 make 6 scopes.
// A source is expanded in the scope built so far, so `b: 1..${a}` may use a.
std::vector<Scope> Unroll(const Scope& outer, const Value& loop) {
    const std::vector<Value::Field> variables =
        loop.IsMap() ? loop.Fields() : std::vector<Value::Field>{{"item", loop, loop.Where()}};
    std::vector<Scope> scopes = {outer};
    for (const Value::Field& variable : variables) {
        std::vector<Scope> inner;
        for (const Scope& scope : scopes) {
            for (const Value& step : Steps(scope.Expand(variable.value))) {
                inner.push_back(scope.With(variable.name, step));
            }
        }
        scopes = std::move(inner);
    }
    // A loop with its own `i` keeps it. Otherwise `i` counts from 0 before Repeat applies `if`, so
    // the numbers left may have gaps.
    if (loop["i"]) return scopes;
    for (size_t i = 0; i < scopes.size(); ++i) scopes[i] = scopes[i].With("i", {std::to_string(i), loop.Where()});
    return scopes;
}

}  // namespace

// One link of the chain. Scopes made from the same outer one share its links, and shared_ptr keeps
// them alive as long as a scope needs them.
struct Scope::Variable {
    std::string name;
    Value value;
    std::shared_ptr<const Variable> outer;
};

Value Scope::Find(std::string_view name) const {
    // Searching from the innermost link lets a new variable hide an older one of the same name.
    // Palette colours come last, so a variable called "red" hides the colour.
    for (const Variable* variable = _innermost.get(); variable; variable = variable->outer.get()) {
        if (variable->name == name) return variable->value;
    }
    const auto colour = std::ranges::find(kPalette, name, &NamedColour::name);
    return colour == kPalette.end() ? Value() : Value(std::string(colour->hex), {});
}

Scope Scope::With(std::string name, Value value) const {
    Scope inner;
    inner._innermost = std::make_shared<Variable>(Variable{std::move(name), std::move(value), _innermost});
    return inner;
}

Scope Scope::WithAll(const Value& variables) const {
    Scope inner = *this;
    for (const Value::Field& field : variables.Fields()) inner = inner.With(field.name, field.value);
    return inner;
}

// Arguments are taken as given, while defaults are expanded here. Each variable is added before
// the next is worked out, so a default may use the parameters before it, and a `let` field may use
// the parameters and the `let` fields before it.
Scope Scope::Call(const Value& definition, const Value& arguments) const {
    const Value params = definition["params"];
    for (const Value::Field& argument : arguments.Fields()) {
        // Without this check a misspelt argument would be ignored and the default used in its
        // place.
        if (std::ranges::count(params.Fields(), argument.name, &Value::Field::name) > 0) continue;
        throw ContentError(argument.where, fmt::format("\"{}\" is none of the parameters given at {}", argument.name,
                                                       params.Where().ToString()));
    }
    Scope inner = *this;
    for (const Value::Field& param : params.Fields()) {
        const Value argument = arguments[param.name];
        inner = inner.With(param.name, argument ? argument : inner.Expand(param.value));
    }
    const Value let = definition["let"];
    for (const Value::Field& field : let.Fields()) inner = inner.With(field.name, inner.Expand(field.value));
    return inner;
}

std::vector<Scope> Scope::Repeat(const Value& value) const {
    std::vector<Scope> scopes = value["for"] ? Unroll(*this, value["for"]) : std::vector{*this};
    // Tested after unrolling, once in each scope, so the condition may use the loop's variables.
    if (const Value condition = value["if"]) {
        std::erase_if(scopes, [&](const Scope& scope) { return !IsTrue(scope.Expand(condition)); });
    }
    return scopes;
}

Value Scope::Expand(const Value& value) const {
    if (!value) return value;
    if (value.IsText()) {
        const std::string_view text = value.Text();
        if (text.find("${") == text.npos) return value;
        // An expression that is the whole text may stand for a list or a map.
        if (text.starts_with("${") && text.find('}') == text.size() - 1) {
            // The first "}" is also the last character here, which rules out "${a}${b}";
            // ExpandText joins that as text.
            return Evaluate(text.substr(2, text.size() - 3), *this, value.Where());
        }
        return {ExpandText(text, value.Where()), value.Where()};
    }
    if (value.IsList()) {
        std::vector<Value> items;
        for (const Value& item : value.Items()) {
            // Repeat may give no scope, which drops the item, or several, which put that many in
            // its place.
            for (const Scope& scope : Repeat(item)) items.push_back(scope.Call(item, {}).Expand(item));
        }
        return {std::move(items), value.Where()};
    }
    std::vector<Value::Field> fields;
    for (const auto& [name, inner, where] : value.Fields()) {
        if (IsControlField(name)) continue;
        for (const Scope& scope : Repeat(inner)) {
            // The name is expanded in the same scope as the value, so `cat${i}` gives a different
            // field on each turn.
            fields.push_back({scope.ExpandText(name, where), scope.Call(inner, {}).Expand(inner), where});
        }
    }
    return {std::move(fields), value.Where()};
}

std::string Scope::ExpandText(std::string_view text, const Location& where) const {
    std::string result;
    Location here = where;
    for (size_t open = text.find("${"); open != text.npos; open = text.find("${")) {
        here.line += static_cast<int>(std::ranges::count(text.substr(0, open), '\n'));
        const size_t close = text.find('}', open);
        if (close == text.npos) throw ContentError(here, "\"${\" is never closed");
        result += text.substr(0, open);
        // The value goes straight to the result and is not searched again, so a "${" inside it
        // stays as it is. The first "}" ends an expression, which therefore cannot contain one.
        result += Evaluate(text.substr(open + 2, close - open - 2), *this, here).Text();
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

}  // namespace quimbor::content
