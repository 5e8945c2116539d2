/*
 * Works out the expressions written between "${" and "}", and holds two text and truth helpers
 * used with them. A recursive descent parser evaluates while it reads: Conditional calls Binary,
 * which goes through the operator levels down to Unary and Primary, each consuming its part of the
 * remaining text. Absent values travel back up through these calls while the latest reason is kept
 * aside, until Result turns an absent outcome into an error. Syntax errors throw at once, even in
 * a branch that is not taken.
 */
#include "content/source/expression.h"

#include <charconv>
#include <numbers>

#include "content/source/palette.h"
#include "support/unicode.h"

namespace quimbor::content {

std::string Plain(std::string_view text) {
    // Decomposition splits an accented letter into its base and a combining mark, so that the
    // marks can then be dropped: "Ñandú" becomes "nandu".
    std::u32string letters = ToUtf32(Normalize(ToLower(text), NormalForm::CompatibilityDecomposed));
    std::erase_if(letters, IsCombiningMark);
    return ToUtf8(letters);
}

namespace {

std::optional<double> AsNumber(const Value& value) {
    if (!value.IsText()) return std::nullopt;
    const std::string& text = value.Text();
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number, so "3px" is none. from_chars also accepts "inf" and "nan",
    // which the last test turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

// Numbers compare by value, so "1.0" equals "1"; anything else compares by its dumped form.
bool AreEqual(const Value& a, const Value& b) {
    return AsNumber(a) && AsNumber(b) ? AsNumber(a) == AsNumber(b) : a.Dump() == b.Dump();
}

bool IsNameCharacter(char c) {
    // Bytes with the high bit set belong to UTF-8 letters beyond ASCII, so a name may hold "ñ".
    // The cast is needed because isalnum is undefined for a negative char.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || (c & 0x80) != 0;
}

// Evaluates as it parses. What has no value (an unknown name, a missing field) is absent, and so is all that is
// computed from it. That is an error only if it reaches the result, so a branch not taken may hold anything.
class Evaluator {
public:
    Evaluator(std::string_view text, const Scope& scope, const Location& where)
        : _text(text), _rest(text), _scope(scope), _where(where) {}

    Value Result() {
        const Value result = Conditional();
        SkipSpaces();
        if (!_rest.empty()) Fail(fmt::format("unexpected \"{}\"", _rest));
        if (!result) Fail(_problem);
        return result.At(_where);
    }

private:
    // From the loosest to the tightest.
    static inline const std::vector<std::vector<std::string_view>> kOperators = {
        {"??"}, {"||", "or"}, {"&&", "and"}, {"==", "!=", "<=", ">=", "<", ">", "in"}, {"+", "-"}, {"*", "/", "%"}};

    Value Conditional() {
        const Value condition = Binary(0);
        if (!Take("?")) return condition;
        const Value ifTrue = Conditional();
        Expect(":");
        const Value ifFalse = Conditional();
        if (!condition) return {};
        return IsTrue(condition) ? ifTrue : ifFalse;
    }

    Value Binary(size_t level) {
        if (level == kOperators.size()) return Unary();
        Value left = Binary(level + 1);
        while (true) {
            // Take accepts the first sign that fits, so in kOperators the longer "<=" must stand
            // before "<".
            const auto sign = std::ranges::find_if(kOperators[level], [&](auto each) { return Take(each); });
            if (sign == kOperators[level].end()) return left;
            // Folding into `left` groups operators from the left: 10 - 4 - 3 is 3.
            left = Apply(*sign, left, Binary(level + 1));
        }
    }

    Value Unary() {
        if (Take("-")) return Apply("-", FromNumber(0), Unary());
        // The operand is a Unary, so "not" binds tighter than a comparison: "not a == b" means
        // "(not a) == b".
        if (Take("!") || Take("not")) {
            const Value operand = Unary();
            return operand ? FromFlag(!IsTrue(operand)) : operand;
        }
        Value value = Primary();
        while (true) {
            if (Take(".")) {
                // Name takes digits too, so "list.0" reaches the first item just as "list[0]"
                // does.
                value = Lookup(value, {Name(), _where});
            } else if (Take("[")) {
                value = Lookup(value, Conditional());
                Expect("]");
            } else {
                return value;
            }
        }
    }

    Value Primary() {
        if (Take("(")) {
            const Value value = Conditional();
            Expect(")");
            return value;
        }
        if (Take("[")) return {ListUntil("]"), _where};
        for (const std::string_view quote : {"'", "\""}) {
            if (!Take(quote)) continue;
            // Nothing is skipped after the opening quote, so spaces inside are kept. Without a
            // closing quote find gives npos, Cut takes all the rest, and Expect fails.
            const Value text(Cut(_rest.find(quote)), _where);
            Expect(quote);
            return text;
        }
        if (!_rest.empty() && std::isdigit(static_cast<unsigned char>(_rest.front()))) {
            return {Cut(_rest.find_first_not_of("0123456789.")), _where};
        }
        const std::string name = Name();
        if (Take("(")) return Call(name, ListUntil(")"));
        if (name == "true" || name == "false") return {name, _where};
        const Value value = _scope.Find(name);
        return value ? value : Nothing(fmt::format("\"{}\" has no value here", name));
    }

    std::vector<Value> ListUntil(std::string_view close) {
        // At least one item is required, as Conditional fails when it meets the closing sign. Call
        // relies on this when it takes front and back.
        std::vector<Value> items;
        do {
            items.push_back(Conditional());
        } while (Take(","));
        Expect(close);
        return items;
    }

    Value Apply(std::string_view sign, const Value& a, const Value& b) {
        if (sign == "??") return a ? a : b;
        if (!a) return {};
        if (sign == "||" || sign == "or") return IsTrue(a) ? a : b;
        if (sign == "&&" || sign == "and") return IsTrue(a) ? b : a;
        if (!b) return {};
        if (sign == "==" || sign == "!=") return FromFlag(AreEqual(a, b) == (sign == "=="));
        if (sign == "in" && b.IsMap()) return FromFlag(static_cast<bool>(b[a.Text()]));
        if (sign == "in") return FromFlag(std::ranges::any_of(b.Items(), [&](auto& c) { return AreEqual(a, c); }));

        const auto x = AsNumber(a);
        const auto y = AsNumber(b);
        if (x && y) return Calculate(sign, *x, *y);
        // Reached when at least one side is no number: "1" + "2" is 3, but "a" + "2" is "a2".
        if (sign == "+" && a.IsText() && b.IsText()) return {a.Text() + b.Text(), _where};
        return Nothing(fmt::format("cannot work out {} {} {}", a.Dump(), sign, b.Dump()));
    }

    Value Calculate(std::string_view sign, double x, double y) {
        if (sign == "+") return FromNumber(x + y);
        if (sign == "-") return FromNumber(x - y);
        if (sign == "*") return FromNumber(x * y);
        if (sign == "/") return FromNumber(x / y);
        // The result takes the sign of y: -1 % 4 is -1 - 4 * -1 = 3. A zero y gives NaN, which
        // FromNumber makes absent.
        if (sign == "%") return FromNumber(x - y * std::floor(x / y));
        if (x == y) return FromFlag(sign.ends_with('='));
        // Equal numbers are settled above, so one comparison serves all four signs: for 3 >= 2
        // both sides are false, so they agree and the answer is true.
        return FromFlag(sign.starts_with('<') == (x < y));
    }

    Value Lookup(const Value& container, const Value& key) {
        if (!container || !key) return {};
        const auto index = AsNumber(key);
        if (container.IsList() && index && *index >= 0 && *index < static_cast<double>(container.Items().size())) {
            return container.Items()[static_cast<size_t>(*index)];
        }
        const Value found = container[key.Text()];
        return found ? found : Nothing(fmt::format("there is no {} in {}", key.Dump(), container.Dump()));
    }

    Value Call(const std::string& name, const std::vector<Value>& arguments) {
        if (std::ranges::any_of(arguments, [](const Value& argument) { return !argument; })) return {};
        const Value& a = arguments.front();
        const Value& b = arguments.back();
        constexpr double kRadiansPerDegree = std::numbers::pi / 180;
        if (arguments.size() == 1) {
            if (name == "upper") return {ToUpper(a.Text()), _where};
            if (name == "lower") return {ToLower(a.Text()), _where};
            if (name == "plain") return {Plain(a.Text()), _where};
            if (name == "len") return FromNumber(a.IsText() ? ToUtf32(a.Text()).size() : a.Items().size());
            if (name == "abs") return FromNumber(std::abs(a.Number()));
            if (name == "floor") return FromNumber(std::floor(a.Number()));
            if (name == "round") return FromNumber(std::round(a.Number()));
            if (name == "sqrt") return FromNumber(std::sqrt(a.Number()));
            if (name == "sin") return FromNumber(std::sin(a.Number() * kRadiansPerDegree));
            if (name == "cos") return FromNumber(std::cos(a.Number() * kRadiansPerDegree));
        } else if (arguments.size() == 2) {
            if (name == "min") return FromNumber(std::min(a.Number(), b.Number()));
            if (name == "max") return FromNumber(std::max(a.Number(), b.Number()));
            // Fills with zeros on the left: pad(7, 3) is "007".
            if (name == "pad") return {fmt::format("{:0>{}}", a.Text(), std::lround(b.Number())), _where};
            if (name == "darken") return Blend(a, Colour{0, 0, 0}, b.Number());
            if (name == "lighten") return Blend(a, Colour{1, 1, 1}, b.Number());
        } else if (arguments.size() == 3 && name == "mix") {
            const std::optional<Colour> towards = ParseColour(arguments[1].Text());
            if (!towards) return Nothing(arguments[1].Dump() + " is no colour");
            return Blend(a, *towards, b.Number());
        }
        Fail(fmt::format("there is no function \"{}\" of {} argument(s)", name, arguments.size()));
    }

    Value Blend(const Value& text, const Colour& towards, double amount) {
        std::optional<Colour> colour = ParseColour(text.Text());
        if (!colour) return Nothing(text.Dump() + " is no colour");
        // White darkened by 0.25 goes from 1 to 0.75 in each channel, which ToHex writes as BF. An
        // amount outside 0 to 1 can overshoot, and ToHex clamps the outcome.
        for (size_t i = 0; i < colour->size(); ++i) (*colour)[i] = std::lerp((*colour)[i], towards[i], amount);
        return {ToHex(*colour), _where};
    }

    Value FromNumber(double number) {
        if (!std::isfinite(number)) return Nothing("the result is no number");
        // Six decimals hide rounding noise, and adding zero turns -0 into 0.
        return {fmt::format("{}", std::round(number * 1e6) / 1e6 + 0.0), _where};
    }

    Value FromFlag(bool flag) const { return {std::string(flag ? "true" : "false"), _where}; }

    // Records why there is no value and returns the absent one. A later call replaces the reason.
    Value Nothing(std::string problem) {
        _problem = std::move(problem);
        return {};
    }

    void SkipSpaces() { Cut(_rest.find_first_not_of(" \t\n")); }

    std::string Cut(size_t length) {
        std::string head(_rest.substr(0, length));
        _rest.remove_prefix(head.size());
        return head;
    }

    // A token made of letters must end where the word ends, so "or" is not taken from "orange".
    // Signs have no such rule, so "a<b" needs no spaces. On failure the leading spaces are gone
    // but the token stays.
    bool Take(std::string_view token) {
        SkipSpaces();
        if (!_rest.starts_with(token)) return false;
        const bool goesOn = _rest.size() > token.size() && IsNameCharacter(_rest[token.size()]);
        if (IsNameCharacter(token.back()) && goesOn) return false;
        _rest.remove_prefix(token.size());
        return true;
    }

    void Expect(std::string_view token) {
        if (!Take(token)) Fail(fmt::format("expected {}", token));
    }

    std::string Name() {
        std::string name = Cut(std::ranges::find_if_not(_rest, IsNameCharacter) - _rest.begin());
        if (name.empty()) Fail("expected a name or a value");
        return name;
    }

    [[noreturn]] void Fail(std::string_view message) const {
        throw ContentError(_where, fmt::format("in ${{{}}}: {}", _text, message));
    }

    std::string_view _text;
    std::string_view _rest;
    // Held by reference, like the location, so both must outlive the Evaluator.
    const Scope& _scope;
    const Location& _where;
    std::string _problem;
};

}  // namespace

Value Evaluate(std::string_view expression, const Scope& scope, const Location& where) {
    return Evaluator(expression, scope, where).Result();
}

bool IsTrue(const Value& value) {
    if (value.IsList()) return !value.Items().empty();
    if (!value.IsText()) return !value.Fields().empty();
    const std::string& text = value.Text();
    return !text.empty() && text != "false" && text != "none" && text != "0";
}

}  // namespace quimbor::content
