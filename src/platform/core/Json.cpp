/*
 * Turns text into JSON values and back, and reads values of whatever kind without asking the
 * caller to check the kind first. parse() and isObjectText() apply the same limits, one to a
 * finished value and the other to parser events, so a change to one needs the same change in the
 * other. The readers build on each other: a missing field becomes a shared null, which the
 * conversions turn into an empty optional or false.
 */
#include "platform/core/Json.h"

#include "platform/core/Numbers.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline platform::json {
namespace {

/// Copying and writing a value recurse, so a file must not be able to nest deeply enough to overflow the stack.
constexpr int DEEPEST_NESTING = 100;

// Returned by reference for whatever is missing, so it has to outlive the call; a local null would
// leave the reference dangling.
const Json NOTHING;

// The top value has depth 0, so 100 arrays inside one another pass and the 101st is refused.
// Stopping there also bounds this function's own recursion.
bool nestsTooDeeply(const Json& value, int depth = 0) {
    if (!value.is_structured()) {
        return false;
    }
    return depth == DEEPEST_NESTING ||
           std::any_of(value.begin(), value.end(), [&](const Json& inner) { return nestsTooDeeply(inner, depth + 1); });
}

/// Follows a text through the parser without building its values, as far as parse() would take it.
class Shape final : public nlohmann::json_sax<Json> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return open(true); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    bool isObject() const { return _isObject; }

private:
    bool open(bool object) {
        if (_depth == 0) {
            // Depth is 0 here just for the outermost value, so inner ones leave the answer alone.
            _isObject = object;
        }
        // parse() refuses a structured value as deep as DEEPEST_NESTING below the top.
        return ++_depth <= DEEPEST_NESTING;
    }
    bool close() {
        --_depth;
        return true;
    }

    int _depth = 0;
    bool _isObject = false;
};

}

bool isObjectText(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) {
        return false;
    }
    Shape shape;
    return Json::sax_parse(text, &shape) && shape.isObject();
}

std::optional<Json> parse(std::string_view text) {
    // The parser takes a NUL byte for the end of the text, and would pass over whatever follows it.
    if (text.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded() || nestsTooDeeply(value)) {
        return std::nullopt;
    }
    return std::optional<Json>(std::in_place, std::move(value));
}

std::string write(const Json& value) {
    // An indent of -1 gives one compact line. With the replace handler, malformed UTF-8 does not
    // make dump() throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& field(const Json& record, std::string_view key) {
    // On a value that is not an object, find() gives end(), so no kind check is needed.
    const auto found = record.find(key);
    return found == record.end() ? NOTHING : *found;
}

const Json& element(const Json& list, std::size_t index) {
    return list.is_array() && index < list.size() ? list[index] : NOTHING;
}

bool has(const Json& record, std::string_view key) {
    return !field(record, key).is_null();
}

std::optional<double> number(const Json& value) {
    if (value.is_number()) {
        return value.get<double>();
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? 1 : 0;
    }
    return value.is_string() ? parseNumber(value.get_ref<const std::string&>()) : std::nullopt;
}

std::optional<int> integer(const Json& value) {
    const auto read = number(value);
    // 4294967297 wraps to 1 here; it is not refused.
    return read ? std::optional(toInt32(*read)) : std::nullopt;
}

std::optional<std::string> text(const Json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    // dump() would write the float 3.0 as "3.0", where numberToText gives "3".
    if (value.is_number_float()) {
        return numberToText(value.get<double>());
    }
    return value.is_number() || value.is_boolean() ? std::optional(value.dump()) : std::nullopt;
}

bool truthy(const Json& value) {
    // Settled before number() is asked, so the text "0" counts as true although it spells zero.
    if (value.is_string()) {
        return !value.get_ref<const std::string&>().empty();
    }
    const double read = number(value).value_or(0);
    return value.is_structured() || (read != 0 && !std::isnan(read));
}

}
