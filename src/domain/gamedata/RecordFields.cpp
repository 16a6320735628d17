/*
 * Reads members of loosely typed records and substitutes a neutral value where one is missing or
 * of the wrong kind. `records` is the strict exception: it throws GameDataError when the outer
 * shape is wrong, so that a caller can walk the result as objects.
 */
#include "domain/gamedata/RecordFields.h"

#include "platform/core/Numbers.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace quarrow::inline domain::fields {

int integer(const Json& record, std::string_view key, int absent) {
    const Json& value = json::field(record, key);
    // `absent` stands in for null alone: with absent = 5, a null member gives 5, but one without
    // an integer reading gives 0.
    return value.is_null() ? absent : json::integer(value).value_or(0);
}

double number(const Json& record, std::string_view key) {
    // NaN keeps a missing number distinct from a real 0, and makes ordering comparisons with it
    // false.
    return json::number(json::field(record, key)).value_or(std::numeric_limits<double>::quiet_NaN());
}

std::string text(const Json& record, std::string_view key) {
    return json::text(json::field(record, key)).value_or("");
}

std::vector<int> integers(const Json& list) {
    std::vector<int> values;
    if (list.is_structured()) {
        for (const Json& element : list) {
            // An unreadable element becomes 0 and is not skipped, so the others keep their
            // positions.
            values.push_back(json::integer(element).value_or(0));
        }
    }
    return values;
}

std::string_view firstKey(const Json& record, std::initializer_list<std::string_view> keys) {
    // The search stops before the last key, so the result can always be dereferenced and the last
    // key is returned untested. The list must hold at least one key.
    return *std::find_if(keys.begin(), keys.end() - 1, [&](std::string_view key) { return json::has(record, key); });
}

const Json& list(const Json& record, std::string_view key) {
    // Static, because a reference to it is returned; walking a null value runs no iteration.
    static const Json NONE;
    const Json& value = json::field(record, key);
    return value.is_structured() ? value : NONE;
}

int idFromKey(std::string_view key) {
    return toInt32(parseNumber(key).value_or(0));
}

const Json& records(const Json& value, std::string_view what) {
    if (!value.is_structured()) {
        throw GameDataError(fmt::format("gamedata.json, {} is a {}, not a list of records", what, value.type_name()));
    }
    for (const Json& record : value) {
        if (!record.is_object()) {
            throw GameDataError(fmt::format("gamedata.json, {} holds a {}, not a record", what, record.type_name()));
        }
    }
    return value;
}

}
