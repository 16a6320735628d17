#pragma once

#include "platform/core/Numbers.h"

#include <concepts>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quarrow::inline lumo {

/// What a placeholder stands for: a text, a number, a boolean, or nothing.
class FormatValue {
public:
    FormatValue(std::nullopt_t) {}

    template <std::convertible_to<std::string_view> Text>
    FormatValue(const Text& text) : _text(std::string_view(text)) {}

    template <class Number>
    requires std::is_arithmetic_v<Number> FormatValue(Number number) {
        if constexpr (std::is_same_v<Number, bool>) {
            _text = number ? "true" : "false";
        } else {
            _text = numberToText(static_cast<double>(number));
        }
    }

    template <class T>
    FormatValue(const std::optional<T>& value) : FormatValue(value ? FormatValue(*value) : FormatValue(std::nullopt)) {}

    const std::optional<std::string>& text() const { return _text; }

private:
    std::optional<std::string> _text;
};

/// The values of "%{name}" placeholders.
using NamedArgs = std::map<std::string, FormatValue, std::less<>>;

/// One argument of zprintf: a value or a list of them for the positional placeholders, or NamedArgs.
struct FormatArgument {
    using Values = std::vector<FormatValue>;

    FormatArgument(const NamedArgs& named) : content(named) {}

    template <std::convertible_to<FormatValue> Value>
    FormatArgument(const Value& value) : content(Values(1, FormatValue(value))) {}

    template <class Value>
    FormatArgument(const std::vector<Value>& list) : content(Values(list.begin(), list.end())) {}

    std::variant<Values, NamedArgs> content;
};

std::string formatText(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// Fills "%1" to "%99" with the values given, and "%{name}" from the first NamedArgs or, without any, from the product
/// words (see Units). A placeholder that has no value becomes "null".
///
///     zprintf("%1 of %2", done, total);
///     zprintf("%{price} %{unit}", NamedArgs{{"price", 5}, {"unit", _("Lives")}});
template <class... Args>
std::string zprintf(std::string_view format, const Args&... args) {
    return formatText(format, {FormatArgument(args)...});
}

}
