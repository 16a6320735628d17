/*
 * Trims and wraps popup texts without touching any text field. Both wraps first normalise line
 * breaks and double spaces, then fill lines greedily word by word; a word is never cut. One asks a
 * caller's function for the width of each candidate line, the other counts characters against a
 * limit that it derives from the box.
 */
#include "ui/popups/formaters/PopupText.h"

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/core/Utf8.h"

#include <utility>

namespace quarrow::inline ui::PopupText {
namespace {

constexpr int PREFERRED_LINES = 3;
constexpr std::size_t EXTENSION_LENGTH = 4;
constexpr std::string_view LINE_BREAK = "\n";

std::string withLineBreaksAs(std::string_view text, std::string_view replacement) {
    return replaceAll(replaceAll(text, LINE_BREAK, replacement), "  ", " ");
}

int lengthOf(std::string_view text) {
    return static_cast<int>(utf8::length(text));
}

/// The first word of a line is not counted.
std::string breakAfter(std::string_view text, int limit) {
    // With a limit of 13, a line that starts with a five-letter word can reach 18 characters, as
    // each further word counts with its space.
    std::vector<std::string> lines;
    bool lineOpen = false;
    int count = 0;
    for (const std::string& word : split(text, " ")) {
        count += lengthOf(word) + 1;
        if (word == LINE_BREAK) {
            // The first break after a word only closes its line; a second one in a row adds an
            // empty line, so blank lines survive.
            if (!std::exchange(lineOpen, false)) {
                lines.emplace_back();
            }
        } else if (lineOpen && count <= limit) {
            lines.back() += " " + word;
        } else {
            lines.push_back(word);
            lineOpen = true;
            count = 0;
        }
    }
    return join(lines, LINE_BREAK);
}

}

std::string withoutFinalDot(std::string_view text) {
    const bool singleDot = text.size() > 1 && text.ends_with('.') && !text.ends_with("..");
    return std::string(text.substr(0, text.size() - singleDot));
}

std::string withoutExtension(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    // "cat.png" has its dot at 3, and 3 + 4 is its size, so "cat" is left; "cat.jpeg" stays whole.
    return std::string(dot != std::string_view::npos && dot + EXTENSION_LENGTH == path.size() ? path.substr(0, dot)
                                                                                              : path);
}

std::string wrapByPixels(std::string_view text, double width, const std::function<double(std::string_view)>& measure) {
    std::vector<std::string> lines;
    for (const std::string& word : split(withLineBreaksAs(text, " "), " ")) {
        if (!lines.empty() && measure(lines.back() + " " + word) <= width) {
            lines.back() += " " + word;
        } else {
            lines.push_back(word);
        }
    }
    return join(lines, LINE_BREAK);
}

std::string wrapByCharacters(std::string_view text, const CharacterWrap& wrap) {
    const bool hasWidth = wrap.referenceWidth != 0;
    // The spaces around a kept break make it a word of its own, which breakAfter() recognises
    // after splitting.
    std::string prepared = withLineBreaksAs(text, hasWidth ? " " : " \n ");
    const int wideLimit = wrap.ceiling - 1;
    // With the usual ceiling of 44, a width of 592 gives 43 characters and one of 332 gives 24.
    int limit = hasWidth         ? toInt32(wideLimit * wrap.referenceWidth / TF_W_MAX)
                : wrap.narrowest ? C_TF_W_MIN
                                 : wideLimit;
    // A very small width rounds down to 0, which would divide by zero below.
    if (limit <= 0) {
        return prepared;
    }
    const int length = lengthOf(prepared);
    // Whole-number division: 100 characters at a limit of 24 make 4, so the limit grows to 26,
    // where they make 3.
    while (length / limit > PREFERRED_LINES && limit < wrap.ceiling) {
        ++limit;
    }
    return length / limit > 1 ? breakAfter(prepared, limit) : prepared;
}

}
