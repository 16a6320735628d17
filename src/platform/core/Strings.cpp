/*
 * Offers byte-based text helpers that leave UTF-8 sequences whole, apart from the C1 controls that
 * escapedControls() rewrites. Case mapping goes through shiftLetters(), and replaceAll() is a
 * split() followed by a join(), so it inherits how split() treats empty pieces and separators.
 */
#include "platform/core/Strings.h"

#include <fmt/format.h>

namespace quarrow::inline platform {
namespace {

constexpr std::string_view BLANKS = " \t\r\n\f\v";

std::string shiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& character : result) {
        // Bytes of multi-byte UTF-8 characters fall outside both letter ranges and pass unchanged.
        if (character >= from && character <= from + ('z' - 'a')) {
            character = static_cast<char>(character - from + to);
        }
    }
    return result;
}

}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(BLANKS);
    // The result views the caller's text, which has to outlive it. For "  ab " first is 2 and the
    // last non-blank is 3, giving length 2.
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::string escapedControls(std::string_view text, bool keepLayout) {
    constexpr unsigned char DELETE = 0x7f;
    // UTF-8 writes U+0080 to U+009F as 0xC2 and a byte from 0x80 to 0x9F.
    constexpr unsigned char C1_LEAD = 0xc2;
    constexpr unsigned char C1_FIRST = 0x80;
    constexpr unsigned char C1_LAST = 0x9f;
    std::string result;
    result.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index) {
        const auto byte = static_cast<unsigned char>(text[index]);
        // At the end of the text 0 stands in, which is no C1 byte, so a final 0xC2 is copied as it
        // is.
        const auto next = index + 1 < text.size() ? static_cast<unsigned char>(text[index + 1]) : 0;
        if ((byte == '\n' || byte == '\t') && keepLayout) {
            // A carriage return is escaped even when the layout is kept.
            result += static_cast<char>(byte);
        } else if (byte == '\n' || byte == '\t' || byte == '\r') {
            result += byte == '\n' ? "\\n" : byte == '\t' ? "\\t" : "\\r";
        } else if (byte < ' ' || byte == DELETE) {
            result += fmt::format("\\x{:02x}", byte);
        } else if (byte == C1_LEAD && next >= C1_FIRST && next <= C1_LAST) {
            // After 0xC2 the second byte equals the code point: C2 85 is U+0085. Both bytes are
            // consumed.
            result += fmt::format("\\u{:04x}", next);
            ++index;
        } else {
            result += static_cast<char>(byte);
        }
    }
    return result;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at 0 for ever, so it yields the whole text as one piece.
    for (auto end = text.find(separator); !separator.empty() && end != std::string_view::npos;
         end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Inserted text is not searched again: replacing "a" by "aa" in "aa" gives "aaaa".
    return join(split(text, from), to);
}

std::string asciiLower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string asciiUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

}
