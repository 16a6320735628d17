/*
 * Compares, merges, dumps and orders JSON values, mostly by recursion. equals() descends through
 * lists and records and leaves single values to scalarEquals(). stringifySorted() writes a
 * rearranged copy made by sorted(), so its input stays as it was.
 */
#include "lumo/utils/JsonHelpers.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace quarrow::inline lumo {
namespace {

constexpr double RELATIVE_TOLERANCE = 0.0001;

bool scalarEquals(const Json& a, const Json& b) {
    // Null equals only null, and two texts must match exactly: "1" and "1.0" differ, although
    // either may equal the number 1.
    if (a.is_null() || b.is_null() || (a.is_string() && b.is_string())) {
        return a == b;
    }
    const auto x = json::number(a);
    const auto y = json::number(b);
    if (!x || !y) {
        return false;
    }
    // The exact test comes first because 0 against 0 would divide zero by zero and fail. The
    // difference is measured against the sum: 10000 and 10001 give about 0.00005 and pass, 10000
    // and 10003 give about 0.00015 and fail. When `a` is a text, no tolerance applies.
    return *x == *y || (a.is_number() && std::abs((*x - *y) / (*x + *y)) < RELATIVE_TOLERANCE);
}

std::string describe(const Json& value) {
    if (!json::truthy(value)) {
        return "null";
    }
    return json::text(value).value_or(value.is_array() ? "Array" : "Object");
}

Json sorted(const Json& value, const std::vector<std::string>& forced) {
    Json result = value;
    if (value.is_array()) {
        std::ranges::transform(value, result.begin(), [&](const Json& element) { return sorted(element, forced); });
    } else if (value.is_object()) {
        std::vector<std::pair<std::ptrdiff_t, std::string>> rankedKeys;
        for (const auto& field : value.items()) {
            // The rank is the key's position in `forced`, or the size of `forced` for a key not in
            // it. With {"id"}, "id" ranks 0 and the others share rank 1, so the sort orders those
            // by name.
            rankedKeys.emplace_back(std::ranges::find(forced, field.key()) - forced.begin(), field.key());
        }
        std::ranges::sort(rankedKeys);
        result.clear();
        for (const auto& [rank, key] : rankedKeys) {
            // Reads from `value`, since `result` has just been emptied.
            result[key] = sorted(value[key], forced);
        }
    }
    return result;
}

}

bool equals(const Json& a, const Json& b) {
    if (!a.is_structured() || b.is_null()) {
        return scalarEquals(a, b);
    }
    if (a.is_array()) {
        // Lists must have the same length and match in order, unlike records, where extra fields
        // of `b` are ignored.
        return b.is_array() && std::ranges::equal(a, b, equals);
    }
    for (const auto& field : a.items()) {
        if (!equals(field.value(), json::field(b, field.key()))) {
            return false;
        }
    }
    return true;
}

Json merge(std::initializer_list<Json> records) {
    // Starting from an empty record means that no usable input gives {} and not null.
    Json merged = Json::object();
    for (const Json& record : records) {
        if (record.is_object()) {
            merged.update(record);
        }
    }
    return merged;
}

std::string objToString(const Json& value, std::string_view desc, std::string_view indent, std::string_view separator) {
    std::string dump = fmt::format("{}{}{}{}", indent, desc, describe(value), separator);
    if (value.is_structured()) {
        for (const auto& field : value.items()) {
            // Each level puts four more spaces before the indent, so children of a ">>" line begin
            // with "    >>". List elements are labelled by their index.
            dump += objToString(field.value(), field.key() + ":", fmt::format("    {}", indent), separator);
        }
    }
    return dump;
}

std::string ZJSON::stringifySorted(const Json& value, const std::vector<std::string>& forced) {
    return json::write(sorted(value, forced));
}

bool Algo::isFieldArray(const Json& record, std::string_view key) {
    return json::field(record, key).is_array();
}

void Algo::arrayFillGaps(Json& list) {
    if (list.is_array()) {
        // Only the list's own entries are replaced; nulls nested deeper stay.
        std::ranges::replace(list, Json(), Json(0));
    }
}

}
