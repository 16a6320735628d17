/*
 * Sorts log lines by level as they arrive: each goes into lines, and errors and unexpected
 * warnings are also kept apart for problems().
 */
#include "drive/Journal.h"

#include "platform/core/Strings.h"

#include <algorithm>

namespace quarrow::inline drive {
namespace {

/// Warnings that the game raises by design in ordinary play.
const std::vector<std::string_view> ORDINARY_WARNINGS{};

// While the list is empty, any_of yields false and every warning is kept.
bool isOrdinary(std::string_view warning) {
    return std::ranges::any_of(ORDINARY_WARNINGS, [&](std::string_view text) { return containsText(warning, text); });
}

}

void Journal::add(LogLevel level, std::string_view line) {
    lines.emplace_back(line);
    if (level == LogLevel::Error) {
        errors.emplace_back(line);
    } else if (level == LogLevel::Warning && !isOrdinary(line)) {
        warnings.emplace_back(line);
    }
}

std::vector<std::string> Journal::problems() const {
    std::vector<std::string> both = errors;
    both.insert(both.end(), warnings.begin(), warnings.end());
    return both;
}

}
