/*
 * Resolves the letter a player has in an A/B test to its value. The values sit in one table shared
 * by all tests through Runtime, and are looked up at each read, so setParameters has to run first
 * and a new table takes effect at once.
 */
#include "lumo/context/ABTestInfo.h"

#include "lumo/errors/Warning.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace quarrow::inline lumo {
namespace {

struct ParameterTable {
    ABTestInfo::Parameters byTest;
};

ABTestInfo::Parameters& parameters() {
    return Runtime::get<ParameterTable>().byTest;
}

bool isLetter(std::string_view text) {
    // The size is checked first, so an empty text is never indexed; "A" and "ab" both fail.
    return text.size() == 1 && text[0] >= 'a' && text[0] <= 'z';
}

}

void ABTestInfo::setParameters(Parameters table) {
    parameters() = std::move(table);
}

std::vector<std::string> ABTestInfo::allParameterKeys() {
    std::vector<std::string> keys;
    for (const auto& [id, letters] : parameters()) {
        keys.push_back(id);
    }
    return keys;
}

Ref<ABTestInfo> ABTestInfo::findIn(const std::vector<Ref<ABTestInfo>>& tests, std::string_view name) {
    const auto found = std::ranges::find_if(tests, [&](const auto& test) { return test->name() == name; });
    return found == tests.end() ? nullptr : *found;
}

ABTestInfo::ABTestInfo(std::string_view name, std::string_view letter) : _name(name) {
    if (isLetter(letter)) {
        // Both start equal; overrides later change only _condition, which lets resetOverrides go
        // back.
        _originalCondition = _condition = letter;
    } else {
        warning(fmt::format("Invalid value found for ABTest: {} - {}", name, letter));
    }
}

void ABTestInfo::overrideCondition(std::string_view letter) {
    if (isLetter(letter)) {
        // An invalid letter leaves the current one in place.
        _condition = letter;
    } else {
        warning(fmt::format("Attempted to override an ABTest condition with an invalid value: {}", letter));
    }
}

ABValue ABTestInfo::overrideValue(std::string_view letter) const {
    const auto found = letters().find(letter);
    return found == letters().end() ? ABValue() : found->second;
}

int ABTestInfo::intValue() const {
    return toInt32(floatValue());
}

double ABTestInfo::floatValue() const {
    if (const auto number = valueAs<int>()) {
        return *number;
    }
    if (const auto flag = valueAs<bool>()) {
        return *flag ? 1 : 0;
    }
    // Lists, replacements and parameter structs have no number, nor does a missing letter.
    return std::numeric_limits<double>::quiet_NaN();
}

bool ABTestInfo::boolValue() const {
    // NaN differs from 0, so a struct or list counts as true, even one whose enabled is false; a
    // missing letter, false and 0 count as false.
    return !valueAs<std::monostate>() && floatValue() != 0;
}

const ABTestInfo::Letters& ABTestInfo::letters() const {
    const auto found = parameters().find(_name);
    if (found == parameters().end()) {
        // An unknown test throws, while an unknown letter only yields an empty value; hasCondition
        // throws here too.
        throw Error("no parameters for ab test:" + _name);
    }
    return found->second;
}

}
