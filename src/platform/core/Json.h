#pragma once

#include "platform/core/JsonObject.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace quarrow::inline platform {

/// What is stored or loaded. Keys keep their order. Source files that look inside include <nlohmann/json.hpp>.
using Json = nlohmann::basic_json<JsonObject>;

/// Forgiving reads for data that may have any shape. None of them throws.
namespace json {

std::optional<Json> parse(std::string_view text);
/// Whether parse() would give an object, found without building it.
bool isObjectText(std::string_view text);

/// Compact text; malformed UTF-8 is replaced.
std::string write(const Json& value);

/// The field or element; null when the value is of another kind or lacks it.
const Json& field(const Json& record, std::string_view key);
const Json& element(const Json& list, std::size_t index);

/// Whether the record has the field with a value other than null.
bool has(const Json& record, std::string_view key);

/// A number, a boolean as 0 or 1, or a text that spells a number.
std::optional<double> number(const Json& value);

/// number(), cut and wrapped by toInt32.
std::optional<int> integer(const Json& value);

/// A text, or a number or boolean written out.
std::optional<std::string> text(const Json& value);

/// False for null, false, 0 and the empty text.
bool truthy(const Json& value);

}
}
