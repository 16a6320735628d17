/*
 * Compares the size a field ended up with against the smallest one accepted, and raises a warning
 * if it is below. The field itself is left as it is.
 */
#include "lumo/i18n/TamselTextFieldPropChecker.h"

#include "lumo/errors/Warning.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

#include <fmt/format.h>

#include <map>

namespace quarrow::inline lumo {
namespace {

/// The smallest acceptable size for each designed size.
const std::map<int, int> BDCS{{35, 30}, {30, 22}, {20, 18}, {16, 13}, {14, 10}, {13, 10}, {12, 9}, {10, 8}};
const std::map<int, int> TMS{{25, 22}, {20, 18}, {18, 16}, {16, 14}};
const std::map<int, double> BDCS_GPU{{30, 0.73}, {25, 0.73}, {20, 0.9}, {16, 0.7},
                                     {14, 0.65}, {11, 0.65}, {10, 0.8}, {8, 0.8}};

constexpr int SIZE_OF_MIXED_TEXT = 12;

std::optional<int> limitOf(std::string_view font, int designedSize) {
    // The font only has to contain the name, so "Trebuchet MS Bold" uses the Trebuchet table too.
    for (const auto& [name, limits] : {std::pair(TextRules::BDCS_DEF, &BDCS), std::pair(TextRules::TMS_DEF, &TMS)}) {
        if (containsText(font, name) && limits->contains(designedSize)) {
            return limits->at(designedSize);
        }
    }
    return std::nullopt;
}

}

double TextRules::gpuSizeToRatio(int size) {
    return BDCS_GPU.contains(size) ? BDCS_GPU.at(size) : 0;
}

void TamselTextFieldPropChecker::check(const TextField& field, int designedSize, std::optional<int> customLimit) {
    // Stands in as the limit when no rule applies: the largest int makes practically every size
    // too small, while -1 makes none too small.
    const int withoutRule = _strictMode ? std::numeric_limits<int>::max() : -1;
    // The caller's limit wins over the table, and the table over the mode's default. "BD Cartoon
    // Shout" designed at 20 has the limit 18, so 17 warns and 18 does not.
    const int limit =
        customLimit.value_or(limitOf(field.defaultTextFormat().font.value_or(""), designedSize).value_or(withoutRule));
    const int size = toInt32(field.textFormat().size.value_or(SIZE_OF_MIXED_TEXT));
    if (size < limit) {
        warning(fmt::format("Text auto size issue: [ {} ] VS [ {} ] for text: {}", size, limit, field.text()));
    }
}

}
