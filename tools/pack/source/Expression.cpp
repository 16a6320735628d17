/*
 * Works out expressions in a single pass of recursive descent, with no syntax tree in between.
 * Each rule of the evaluator gets its operands from the next tighter rule, and they all consume
 * the same unread rest of the source. A branch that is not taken is still parsed, because the rest
 * has to move past it, but it runs with a flag off that stops lookups, calls and number checks.
 * Texts with braces go through the same evaluator, one expression at a time.
 */
#include "pack/source/Expression.h"

#include "pack/source/Functions.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <utility>

namespace quarrow::pack {
namespace {

bool isNameCharacter(char character) {
    // The cast matters: isalnum is undefined for a negative char, which a byte beyond ASCII may
    // be.
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_';
}

bool equal(const Value& left, const Value& right) {
    const auto a = left.asNumber(), b = right.asNumber();
    return a && b ? *a == *b : left.text() == right.text();
}

/// Evaluates while it parses, from the loosest operator down to the tightest.
class Evaluator {
public:
    Evaluator(std::string_view source, const Scope& scope) : _source(source), _rest(source), _scope(scope) {}

    Value whole() {
        Value result = choice();
        skipSpace();
        // One expression must use up the whole source: "1 2" stops after the 1 and fails on the 2.
        if (!_rest.empty()) {
            fail(fmt::format("unexpected \"{}\"", _rest));
        }
        return result;
    }

private:
    using Rule = Value (Evaluator::*)();

    Value choice() {
        Value condition = either();
        if (!accept("?")) {
            return condition;
        }
        // Both branches are parsed, whichever is taken. As each is a whole choice again, "a ? b :
        // c ? d : e" groups as "a ? b : (c ? d : e)".
        const Value yes = when(condition.truth(), &Evaluator::choice);
        expect(":");
        const Value no = when(!condition.truth(), &Evaluator::choice);
        return condition.truth() ? yes : no;
    }

    Value either() {
        Value left = both();
        while (accept("or")) {
            // Gives the deciding operand itself and not a yes or no, so "or" can supply a default.
            // Once the left side is true, the right one is only parsed.
            if (Value right = when(!left.truth(), &Evaluator::both); !left.truth()) {
                left = std::move(right);
            }
        }
        return left;
    }

    Value both() {
        Value left = negation();
        while (accept("and")) {
            if (Value right = when(left.truth(), &Evaluator::negation); left.truth()) {
                left = std::move(right);
            }
        }
        return left;
    }

    // Takes in a whole comparison, so "not a == b" means "not (a == b)".
    Value negation() { return accept("not") ? Value(!negation().truth()) : comparison(); }

    Value comparison() {
        Value left = sum();
        if (accept("==")) {
            return equal(left, sum());
        }
        if (accept("!=")) {
            return !equal(left, sum());
        }
        // The two-character operators are tried before "<" and ">". Otherwise "a <= 2" would match
        // "<" and leave "= 2" to be read as a value. Only one comparison is taken, so "1 < 2 < 3"
        // fails on its second "<".
        if (accept("<=")) {
            return number(left) <= number(sum());
        }
        if (accept(">=")) {
            return number(left) >= number(sum());
        }
        if (accept("<")) {
            return number(left) < number(sum());
        }
        if (accept(">")) {
            return number(left) > number(sum());
        }
        return left;
    }

    Value sum() {
        for (Value left = product();;) {
            if (accept("+")) {
                const Value right = product();
                const auto a = left.asNumber(), b = right.asNumber();
                // Adds only if both sides are numbers and joins their texts otherwise, from left
                // to right: "1 + 2 + 'px'" adds and then joins, while "'px' + 1 + 2" joins twice.
                left = a && b ? Value(*a + *b) : Value(left.text() + right.text());
            } else if (accept("-")) {
                left = number(left) - number(product());
            } else {
                return left;
            }
        }
    }

    Value product() {
        for (Value left = member();;) {
            if (accept("*")) {
                left = number(left) * number(member());
            } else if (accept("/")) {
                left = number(left) / divisor();
            } else if (accept("%")) {
                // The result has the sign of the left side: -7 % 3 is -1.
                left = std::fmod(number(left), divisor());
            } else {
                return left;
            }
        }
    }

    double divisor() {
        const double value = number(member());
        if (value == 0) {
            fail("division by zero");
        }
        return value;
    }

    Value member() {
        for (Value owner = primary();;) {
            std::string key;
            if (accept(".")) {
                key = name();
            } else if (accept("[")) {
                // Any expression can be the key and is used as its text, whereas a key after a dot
                // is taken literally.
                key = choice().text();
                expect("]");
            } else {
                return owner;
            }
            if (_live) {
                owner = owner.member(key);
            }
        }
    }

    Value primary() {
        if (accept("-")) {
            // Negates a member with all its keys, so "-a.b" is the negative of "a.b".
            return -number(member());
        }
        if (accept("(")) {
            Value inner = choice();
            expect(")");
            return inner;
        }
        if (accept("'")) {
            // Without a closing quote this takes all that is left, and the expect() after it then
            // fails.
            std::string text(take(_rest.find('\'')));
            expect("'");
            return text;
        }
        // Has to come before name(), which accepts digits too and would take 12 for a variable.
        if (!_rest.empty() && (std::isdigit(static_cast<unsigned char>(_rest[0])) || _rest[0] == '.')) {
            double value = 0;
            take(static_cast<std::size_t>(std::from_chars(_rest.begin(), _rest.end(), value).ptr - _rest.begin()));
            return value;
        }
        if (accept("#")) {
            return "#" + name();
        }
        const std::string word = name();
        return accept("(") ? call(word) : lookUp(word);
    }

    Value call(const std::string& function) {
        std::vector<Value> arguments;
        // Reads at least one argument, so empty brackets are an error.
        do {
            arguments.push_back(choice());
        } while (accept(","));
        expect(")");
        return _live ? callFunction(function, arguments) : Value();
    }

    Value lookUp(const std::string& variable) const {
        const Value* value = _scope.find(variable);
        if (!value && _live) {
            fail("unknown name " + variable);
        }
        return value ? *value : Value();
    }

    /// Parses a branch, but lets it look nothing up and fail on no value unless it is the one taken.
    Value when(bool taken, Rule rule) {
        // Combined with the outer state, so that a taken branch inside a skipped one stays
        // skipped.
        const bool wasLive = std::exchange(_live, _live && taken);
        Value result = (this->*rule)();
        _live = wasLive;
        return result;
    }

    // The 1 for skipped branches keeps divisor() quiet: with x at 0, "x == 0 ? 0 : 10 / x" still
    // parses the division, and a 0 here would make it fail.
    double number(const Value& value) const { return _live ? value.number() : 1; }

    std::string name() {
        skipSpace();
        std::size_t length = 0;
        while (length < _rest.size() && isNameCharacter(_rest[length])) {
            ++length;
        }
        if (length == 0) {
            fail(fmt::format("expected a value at \"{}\"", _rest));
        }
        return std::string(take(length));
    }

    bool accept(std::string_view token) {
        skipSpace();
        // Keeps a word operator from matching the start of a longer name: "or" is refused at
        // "orange" because an "a" follows.
        const bool splitsName =
            isNameCharacter(token.back()) && _rest.size() > token.size() && isNameCharacter(_rest[token.size()]);
        // take() must stay last, since it consumes the token and may only run after a match.
        // Tokens are never empty, so its result is then true.
        return _rest.starts_with(token) && !splitsName && !take(token.size()).empty();
    }

    void expect(std::string_view token) {
        if (!accept(token)) {
            fail(fmt::format("expected {}", token));
        }
    }

    std::string_view take(std::size_t length) {
        // substr() cuts the length to what is there, so npos means "everything". skipSpace()
        // relies on that when only blanks are left.
        const auto taken = _rest.substr(0, length);
        _rest.remove_prefix(taken.size());
        return taken;
    }

    void skipSpace() { take(_rest.find_first_not_of(" \t\r\n")); }

    [[noreturn]] void fail(const std::string& reason) const {
        throw std::runtime_error(fmt::format("{} in {{{}}}", reason, _source));
    }

    std::string_view _source;
    std::string_view _rest;
    const Scope& _scope;
    bool _live = true;
};

}

Value evaluate(std::string_view expression, const Scope& scope) {
    return Evaluator(expression, scope).whole();
}

Value interpolate(std::string_view text, const Scope& scope) {
    std::string filled;
    std::size_t done = 0;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        // A brace after a percent sign is passed over and stays in the text as written.
        if (open > 0 && text[open - 1] == '%') {
            continue;
        }
        const auto close = text.find('}', open);
        if (close == std::string_view::npos) {
            throw std::runtime_error(fmt::format("a brace is not closed in \"{}\"", text));
        }
        Value value = evaluate(text.substr(open + 1, close - open - 1), scope);
        // Anything around the braces, even a space, makes the result a text.
        if (open == 0 && close + 1 == text.size()) {
            return value;
        }
        filled.append(text.substr(done, open - done)).append(value.text());
        // In "x{a}y" the braces are at 1 and 3: "x" and the value are appended, done becomes 4,
        // and the "y" is added after the loop.
        done = close + 1;
        open = close;
    }
    return filled.append(text.substr(done));
}

}
