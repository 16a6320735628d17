/*
 * Converts between UTF-8 and code points, putting U+FFFD in place of whatever is malformed instead
 * of failing. Decoding takes one character at a time off the front of a view; length() and slice()
 * decode the whole text first, so their cost grows with its full length.
 */
#include "platform/core/Utf8.h"

#include <array>
#include <bit>

namespace quarrow::inline platform::utf8 {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
/// The first character that needs one, two and three continuation bytes.
constexpr std::array<char32_t, 3> FIRST_WITH_CONTINUATIONS{0x80, 0x800, 0x10000};

bool isCharacter(char32_t value) {
    // Surrogates, 0xD800 to 0xDFFF, are not characters on their own.
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length in bytes: 0xE2 is 11100010, so 3.
    const int size = std::countl_one(lead);
    if (size == 0) {
        return lead;
    }
    // A count of 1 marks a stray continuation byte. Only this byte is dropped.
    if (size == 1 || size > 4) {
        return REPLACEMENT;
    }
    char32_t character = lead & (0x7F >> size);
    for (int i = 1; i < size; ++i, text.remove_prefix(1)) {
        // The offending byte stays in the text and starts the next character: E2 41 reads as
        // U+FFFD, then A.
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return REPLACEMENT;
        }
        character = character << 6 | (text.front() & 0x3F);
    }
    // Rejects overlong forms too: C0 80 decodes to 0, below the 0x80 that two bytes require.
    return character >= FIRST_WITH_CONTINUATIONS[size - 2] && isCharacter(character) ? character : REPLACEMENT;
}

}

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += takeCharacter(text);
    }
    return characters;
}

std::string encode(char32_t character) {
    character = isCharacter(character) ? character : REPLACEMENT;
    int continuations = 0;
    for (const char32_t first : FIRST_WITH_CONTINUATIONS) {
        continuations += character >= first;
    }
    // The cast below keeps the low byte. U+20AC has 2 continuations: 0xFF80 >> 2 ends in E0, and
    // 0x20AC >> 12 adds 2, giving E2, then 82 and AC.
    const unsigned marker = continuations == 0 ? 0 : 0xFF80 >> continuations;
    std::string bytes(1, static_cast<char>(marker | character >> (6 * continuations)));
    while (continuations-- > 0) {
        bytes += static_cast<char>(0x80 | (character >> (6 * continuations) & 0x3F));
    }
    return bytes;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        text += encode(character);
    }
    return text;
}

std::size_t length(std::string_view text) {
    return decode(text).size();
}

std::string slice(std::string_view text, std::size_t first, std::size_t count) {
    const std::u32string characters = decode(text);
    return first < characters.size() ? encode(std::u32string_view(characters).substr(first, count)) : std::string();
}

}
