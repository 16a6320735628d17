/*
 * Pads, trims and strips text, returning a new string each time.
 */
#include "lumo/utils/Strings.h"

#include "platform/core/Utf8.h"

namespace quarrow::inline lumo {

std::string pad(std::string_view text, std::size_t numChars, char filler, bool left) {
    const std::size_t length = utf8::length(text);
    if (length >= numChars) {
        // Filling on the left also cuts on the left: "12345" to three characters gives "345",
        // otherwise "123". Lengths count UTF-8 characters, not bytes.
        return utf8::slice(text, left ? length - numChars : 0, numChars);
    }
    const std::string filling(numChars - length, filler);
    return left ? filling + std::string(text) : std::string(text) + filling;
}

std::string trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t";
    const std::size_t first = text.find_first_not_of(BLANKS);
    // A text of blanks alone has no first position to cut from.
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(BLANKS) - first + 1));
}

std::string Algo::removeEndOfStringDot(std::string_view text) {
    // The size test keeps a lone dot.
    if (text.size() > 1 && text.ends_with('.') && !text.ends_with("..")) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

}
