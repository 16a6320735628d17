#pragma once

#include "platform/core/Json.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace quarrow::inline lumo {

/// Deep, loose equality: a text equals the number that it spells, numbers may differ by one part in ten thousand, and
/// fields that only `b` has are not compared.
bool equals(const Json& a, const Json& b);

/// A record with the fields of all the given ones; a later field replaces an earlier one whole.
Json merge(std::initializer_list<Json> records);

/// A debug dump: a line for the value, then the indented dump of each of its fields or elements.
std::string objToString(const Json& value, std::string_view desc = "", std::string_view indent = ">>",
                        std::string_view separator = "\n");

namespace ZJSON {

/// Compact JSON in which every record, at every depth, has the `forced` keys first and the others sorted.
std::string stringifySorted(const Json& value, const std::vector<std::string>& forced = {});

}

namespace Algo {

bool isFieldArray(const Json& record, std::string_view key);

/// Puts 0 in the places of a list that hold nothing.
void arrayFillGaps(Json& list);

}

}
