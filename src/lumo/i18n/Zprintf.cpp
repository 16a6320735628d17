/*
 * Fills placeholders in passes: the caller's named values, then the shared words of
 * AbstractzprintfCustomArgs, then the positional values. Each pass is one run of replace() from
 * left to right with a matcher that sees the text after a percent sign. The result of one pass is
 * the input of the next, so a text put in by a named pass can still hold placeholders for a later
 * one.
 */
#include "lumo/i18n/Zprintf.h"

#include "lumo/i18n/ZprintfCustomArgs.h"
#include "lumo/utils/JsonHelpers.h"
#include "platform/core/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace quarrow::inline lumo {
namespace {

constexpr std::string_view DIGITS = "0123456789";
constexpr std::string_view NAME_CHARACTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
// With two digits at most, "%123" is read as "%12" followed by a plain 3.
constexpr std::size_t MAX_POSITION_DIGITS = 2;

struct Placeholder {
    std::string_view key;
    /// Of the whole placeholder, without its percent sign.
    std::size_t length;
};

// For "{gp} x" the end is 3, the key "gp" and the length 4. An empty name, an unclosed brace or a
// name with a space in it does not match.
std::optional<Placeholder> matchNamed(std::string_view text) {
    const std::size_t end = text.find_first_not_of(NAME_CHARACTERS, 1);
    if (!text.starts_with('{') || end == std::string_view::npos || end == 1 || text[end] != '}') {
        return std::nullopt;
    }
    return Placeholder{text.substr(1, end - 1), end + 1};
}

std::optional<Placeholder> matchPositional(std::string_view text) {
    // When the text is digits to its end, the search gives npos, which min() cuts to two, and
    // substr() stops at the end of a shorter text.
    const std::string_view digits = text.substr(0, std::min(text.find_first_not_of(DIGITS), MAX_POSITION_DIGITS));
    return digits.empty() ? std::nullopt : std::optional(Placeholder{digits, digits.size()});
}

std::string missing(std::string_view key, const NamedArgs& values) {
    Json record = Json::object();
    for (const auto& [name, value] : values) {
        record[name] = value.text().value_or("");
    }
    Log::debug(fmt::format("COULDN'T FIND {} in {}", key, objToString(record)));
    return "null";
}

/// The text given for that key, or null.
const std::string* givenText(const NamedArgs& values, std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) {
        return nullptr;
    }
    const std::optional<std::string>& text = found->second.text();
    // A missing key and a key without a value look alike to replace(), which writes "null" for
    // both; an empty text counts as given.
    return text ? &*text : nullptr;
}

/// Replaces the placeholders that `match` finds after a percent sign. What is put in is not searched again.
std::string replace(std::string_view text, std::optional<Placeholder> (*match)(std::string_view),
                    const NamedArgs& values) {
    std::string result;
    for (std::size_t percent; (percent = text.find('%')) != std::string_view::npos;) {
        result += text.substr(0, percent);
        text.remove_prefix(percent + 1);
        if (const auto placeholder = match(text)) {
            const std::string* given = givenText(values, placeholder->key);
            result += given ? *given : missing(placeholder->key, values);
            text.remove_prefix(placeholder->length);
        } else {
            // The sign stays and the search goes on right behind it, so "%%1" with the value 5
            // gives "%5".
            result += '%';
        }
    }
    return result += text;
}

NamedArgs byPosition(const FormatArgument::Values& values) {
    // The entry for "0" makes the map's size the next position, so the first value gets "1". It
    // also turns "%0" into an empty text.
    NamedArgs positions{{"0", ""}};
    for (const FormatValue& value : values) {
        positions.emplace(std::to_string(positions.size()), value);
    }
    return positions;
}

}

std::string formatText(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string text(format);
    FormatArgument::Values positional;
    for (const FormatArgument& argument : arguments) {
        if (const auto* values = std::get_if<FormatArgument::Values>(&argument.content)) {
            // Single values and lists share one numbering: 7 and then a list of 8 and 9 fill "%1",
            // "%2" and "%3".
            positional.insert(positional.end(), values->begin(), values->end());
        } else {
            text = replace(text, matchNamed, std::get<NamedArgs>(argument.content));
        }
    }
    // The words are fetched only if a named placeholder is left. A NamedArgs pass has already
    // written "null" for the names it lacked, so the product words do not fill its gaps.
    if (const auto holder = AbstractzprintfCustomArgs::instance(); holder && text.find("%{") != std::string::npos) {
        text = replace(text, matchNamed, holder->locales());
    }
    return positional.empty() ? text : replace(text, matchPositional, byPosition(positional));
}

}
