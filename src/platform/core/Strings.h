#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quarrow::inline platform {

/// Without the ASCII white space at either end.
std::string_view trimmed(std::string_view text);

/// The pieces between the separators, empty ones included; an empty text gives one empty piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The text with its control characters (C0, DEL and C1) written as escapes, such as \n and \x1b, so that a name
/// from outside cannot break a line or steer the terminal that shows it. Keeps line breaks and tabs when told to.
std::string escapedControls(std::string_view text, bool keepLayout = false);

inline bool containsText(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// For names and codes. Texts that players read need the locale's case mapping instead.
std::string asciiLower(std::string_view text);
std::string asciiUpper(std::string_view text);

}
