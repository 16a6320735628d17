/*
 * Checks the texts of translation catalogues and words each fault as a line for the reader.
 * `catalogueFaults` runs the single checks on each entry, choosing them by whether the catalogue
 * is the source, whether the entry is translated and which language it has, and puts the file,
 * line and source text before what they return. `entriesMissing` separately compares two
 * catalogues by their source texts. The checks keep no state between calls. Texts must be valid
 * UTF-8, because the GLib functions that step through them do not check it; some checks first
 * decode to one element per character so that neighbours can be reached by index.
 */
#include "pack/text/CatalogueChecks.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <glib.h>
#include <span>

namespace quarrow::pack {
namespace {

// With two digits at most, "%123" is read as the placeholder "%12" followed by a plain "3".
constexpr std::size_t MOST_POSITION_DIGITS = 2;
constexpr std::size_t QUOTED_LENGTH = 60;
/// The longest ending that a word may be given in brackets, as in "dag(en)".
constexpr std::size_t MOST_ENDING_LETTERS = 3;
/// Words written in alternative forms have at least this many letters on one side of their slash.
constexpr std::size_t LEAST_ALTERNATIVE_LETTERS = 3;

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

bool isNameCharacter(char character) {
    return isDigit(character) || character == '_' || (character >= 'a' && character <= 'z') ||
           (character >= 'A' && character <= 'Z');
}

/// The length of the placeholder that starts at `at`, with its percent sign; 0 if none does.
std::size_t placeholderAt(std::string_view text, std::size_t at) {
    // In "%{name}" `end` stops on the brace at offset 6, which gives a length of 7. "%{}" gives 0,
    // as a name needs at least one character, and so does the bare percent sign of "50% more".
    std::size_t end = at + 1;
    if (end < text.size() && text[end] == '{') {
        while (++end < text.size() && isNameCharacter(text[end])) {
        }
        return end < text.size() && text[end] == '}' && end > at + 2 ? end + 1 - at : 0;
    }
    while (end < text.size() && end - at <= MOST_POSITION_DIGITS && isDigit(text[end])) {
        ++end;
    }
    return end > at + 1 ? end - at : 0;
}

std::string shownAs(std::string_view text) {
    std::string shown;
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        // The length is counted in characters, so that a cut never splits one. It is tested before
        // each addition, and a line break adds two characters, so up to 61 can stand before the
        // dots.
        if (g_utf8_strlen(shown.c_str(), -1) >= static_cast<long>(QUOTED_LENGTH)) {
            shown += "...";
            break;
        }
        const char* next = g_utf8_next_char(at);
        // A line break is written as a backslash and an "n", which keeps the whole fault on one
        // line.
        shown += *at == '\n' ? std::string("\\n") : std::string(at, static_cast<std::size_t>(next - at));
    }
    return "\"" + shown + "\"";
}

std::string codeOf(char32_t character) {
    char bytes[6];
    // GLib writes up to six bytes without a terminator and returns their count. The call is an
    // argument of the constructor, so the bytes are filled in before the string copies them.
    const std::string glyph(bytes, static_cast<std::size_t>(g_unichar_to_utf8(character, bytes)));
    return fmt::format("\"{}\" (U+{:04X})", glyph == "\n" ? "\\n" : glyph, static_cast<std::uint32_t>(character));
}

std::vector<std::string> glyphFaults(std::string_view text, const std::vector<TextFont>& fonts) {
    std::vector<std::string> faults;
    std::set<char32_t> seen;
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        const char32_t character = g_utf8_get_char(at);
        // `insert` tells whether the character is new, so each one is reported once for a text,
        // however often it occurs. Line breaks are not drawn and need no glyph.
        if (character == '\n' || !seen.insert(character).second) {
            continue;
        }
        std::vector<std::string> lacking;
        // One fault names all the fonts that lack the character, rather than one fault for each
        // font.
        for (const TextFont& font : fonts) {
            if (!font.draws(character)) {
                lacking.push_back(font.name);
            }
        }
        if (!lacking.empty()) {
            faults.push_back(fmt::format("{} is missing from the font{} {}", codeOf(character),
                                         lacking.size() > 1 ? "s" : "", fmt::join(lacking, ", ")));
        }
    }
    return faults;
}

}

Placeholders Placeholders::of(std::string_view text) {
    Placeholders found;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\n') {
            ++found.lineBreaks;
        } else if (const std::size_t length = text[at] == '%' ? placeholderAt(text, at) : 0) {
            found.marks.emplace(text.substr(at, length));
            // The loop's own increment adds the last step: for "%1" at 4, `at` becomes 5 here and
            // 6 on the next round.
            at += length - 1;
        } else if (const std::size_t close = text.find('>', at); text[at] == '<' && close != std::string_view::npos) {
            found.marks.emplace(text.substr(at, close + 1 - at));
            at = close;
        }
    }
    return found;
}

std::vector<std::string> placeholderFaults(std::string_view source, std::string_view translation) {
    const Placeholders wanted = Placeholders::of(source), given = Placeholders::of(translation);
    std::vector<std::string> faults;
    std::vector<std::string> lost, added;
    // Both multisets are sorted, as `set_difference` requires, and repeats count: if the source
    // has "%1" twice and the translation once, one "%1" is lost.
    std::ranges::set_difference(wanted.marks, given.marks, std::back_inserter(lost));
    std::ranges::set_difference(given.marks, wanted.marks, std::back_inserter(added));
    if (!lost.empty()) {
        faults.push_back(fmt::format("the translation lacks {}", fmt::join(lost, " ")));
    }
    if (!added.empty()) {
        faults.push_back(fmt::format("the translation has {}, which the source lacks", fmt::join(added, " ")));
    }
    if (wanted.lineBreaks != given.lineBreaks) {
        faults.push_back(fmt::format("the translation has {} line break(s) where the source has {}", given.lineBreaks,
                                     wanted.lineBreaks));
    }
    return faults;
}

namespace {

/// Whether the slash at `at` is part of an address, as in "https://forum.example/aide".
bool inAddress(std::string_view text, const char* at) {
    const auto offset = static_cast<std::size_t>(at - text.data());
    const std::size_t start = text.find_last_of(" \n", offset);
    const std::size_t from = start == std::string_view::npos ? 0 : start + 1;
    // The word runs between the blanks on either side of the slash. At the end of the text
    // `find_first_of` gives `npos`, and `substr` cuts the overlong count to what is left.
    const std::string_view word = text.substr(from, text.find_first_of(" \n", offset) - from);
    return word.find("://") != std::string_view::npos || word.starts_with("www.");
}

/// Whether two short words around a slash, from `from` to `to`, are an abbreviation: a unit after a number, as in
/// "120 km/h", or one written with a capital, as in "N/A" or "A/B". Two short words in lower case are alternative
/// forms, as in "le/la" or "o/a".
bool isAbbreviation(std::string_view text, const char* from, const char* to) {
    // The range covers both words and the slash, so a capital on either side is enough.
    for (const char* at = from; at < to; at = g_utf8_next_char(at)) {
        if (g_unichar_isupper(g_utf8_get_char(at))) {
            return true;
        }
    }
    const char* before = from;
    // Steps back over any blanks to what stands before the first word. For "120 km/h" that is the
    // "0", so the words are a unit; the digit of a placeholder, as in "%1 km/h", counts too.
    while (before > text.data() && g_unichar_isspace(g_utf8_get_char(g_utf8_prev_char(before)))) {
        before = g_utf8_prev_char(before);
    }
    return before > text.data() && isDigit(before[-1]);
}

}

// Walks the text once and looks for two patterns: a slash between words and a short ending in
// brackets. The words are returned in text order with repeats kept, and each slash is judged by
// itself, so "der/die/das" gives "der/die" and "die/das".
std::vector<std::string> alternativeForms(std::string_view translation) {
    const auto letterAt = [translation](const char* at) {
        // The bounds come before the read, so the loops below can use this test to stop at the end
        // of the text.
        return at >= translation.data() && at < translation.data() + translation.size() &&
               g_unichar_isalpha(g_utf8_get_char(at));
    };
    const auto wordAround = [translation, &letterAt](const char* from, const char* to) {
        while (from > translation.data() && letterAt(g_utf8_prev_char(from))) {
            from = g_utf8_prev_char(from);
        }
        // Going forward, brackets belong to the word as well, so that a form such as
        // "Freund/Freund(in)" is quoted whole. Going back, only letters do.
        while (letterAt(to) || (to < translation.data() + translation.size() && (*to == '(' || *to == ')'))) {
            to = g_utf8_next_char(to);
        }
        return std::string(from, static_cast<std::size_t>(to - from));
    };
    // The letters next to `from`, going back or forth.
    const auto lettersFrom = [translation, &letterAt](const char* from, int direction) {
        std::size_t letters = 0;
        for (const char* at = direction < 0 ? g_utf8_prev_char(from) : from; letterAt(at);
             at = direction < 0 ? g_utf8_prev_char(at) : g_utf8_next_char(at)) {
            ++letters;
            if (direction < 0 && at == translation.data()) {
                break;
            }
        }
        return letters;
    };
    // Where the letters next to `from` end, going back or forth.
    const auto wordEdge = [translation, &letterAt](const char* from, int direction) {
        if (direction < 0) {
            while (from > translation.data() && letterAt(g_utf8_prev_char(from))) {
                from = g_utf8_prev_char(from);
            }
        } else {
            while (letterAt(from)) {
                from = g_utf8_next_char(from);
            }
        }
        return from;
    };
    std::vector<std::string> found;
    const char* end = translation.data() + translation.size();
    for (const char* at = translation.data(); at < end; at = g_utf8_next_char(at)) {
        const bool afterLetter = at > translation.data() && letterAt(g_utf8_prev_char(at));
        if (*at == '/' && !inAddress(translation, at)) {
            // "und/oder", or "and / or" with a space on each side. Two short words, as in "km/h" or "N/A", are an
            // abbreviation.
            const bool spaced = at > translation.data() && at[-1] == ' ' && at + 1 < end && at[1] == ' ';
            // `before` is the end of the left word and `after` the start of the right one, so both
            // skip the spaces of "and / or".
            const char* before = spaced ? at - 1 : at;
            const char* after = spaced ? at + 2 : at + 1;
            const std::size_t lettersBefore = lettersFrom(before, -1), lettersAfter = lettersFrom(after, 1);
            // One long side is enough: "aggiunto/i" has 8 letters and 1. "km/h" and "le/la" have
            // at most 2 on a side, so for them the capitals and the number before decide.
            const bool longWord = std::max(lettersBefore, lettersAfter) >= LEAST_ALTERNATIVE_LETTERS;
            if (lettersBefore > 0 && lettersAfter > 0 &&
                (longWord || !isAbbreviation(translation, wordEdge(before, -1), wordEdge(after, 1)))) {
                found.push_back(wordAround(before, after));
            }
        } else if (*at == '(' && afterLetter) {
            const char* close = at + 1;
            std::size_t letters = 0;
            // Counting stops at the fourth letter, which is enough to rule the ending out:
            // "Haus(boot)" leaves `letters` at 4 and is not reported.
            for (; letterAt(close) && letters <= MOST_ENDING_LETTERS; close = g_utf8_next_char(close)) {
                ++letters;
            }
            if (close < end && *close == ')' && letters > 0 && letters <= MOST_ENDING_LETTERS) {
                found.push_back(wordAround(at, close + 1));
            }
        }
    }
    return found;
}

std::vector<std::string> frenchSpacingFaults(std::string_view translation) {
    const auto isNoBreak = [](char32_t c) { return c == 0x00A0 || c == 0x202F; };
    // A mark that ends a word, rather than one inside "https://", "19:00" or a smiley: markup or a placeholder may
    // follow it, as in "GRATUITS!%{hl_end}".
    const auto endsWord = [&](char32_t next) {
        // 0 stands for the end of the text, as set for `after` below.
        return next == 0 || next == ' ' || next == '\n' || next == '"' || next == '<' || next == '%' || next == U'»' ||
               isNoBreak(next);
    };
    // Decoded first, so that the characters before and after a mark can be read by index, whatever
    // their length in bytes.
    std::vector<char32_t> characters;
    for (const char* at = translation.data(); at < translation.data() + translation.size(); at = g_utf8_next_char(at)) {
        characters.push_back(g_utf8_get_char(at));
    }
    // A set, so the same mark with the same fault is reported once for a text, and the faults come
    // out sorted by their wording rather than by place.
    std::set<std::string> faults;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i];
        const char32_t before = i > 0 ? characters[i - 1] : 0;
        const char32_t after = i + 1 < characters.size() ? characters[i + 1] : 0;
        // In "?!" the second mark follows the first directly and needs no space of its own.
        const bool doubled = before == '!' || before == '?';
        if ((c == '!' || c == '?' || c == ';' || c == ':') && i > 0 && endsWord(after) && !isNoBreak(before) &&
            !doubled) {
            faults.insert(fmt::format("{} has no no-break space before it", codeOf(c)));
        } else if (c == U'»' && !isNoBreak(before)) {
            faults.insert(fmt::format("{} has no no-break space before it", codeOf(c)));
        } else if (c == U'«' && !isNoBreak(after)) {
            faults.insert(fmt::format("{} has no no-break space after it", codeOf(c)));
        }
    }
    return {faults.begin(), faults.end()};
}

namespace {

/// The nouns that count what a number before them counts, in the source language, in lower case; a plural adds "s".
constexpr std::array<std::u32string_view, 22> COUNTED_NOUNS{
    U"gem", U"life",    U"lives", U"star",   U"booster",  U"second", U"minute", U"hour",
    U"day", U"episode", U"grid",  U"move",   U"treasure", U"free",   U"health", U"scatter",
    U"row", U"column",  U"area",  U"shield", U"time",     U"step"};

/// The nouns that a number after them names, as in "Season 2" or "Episode #3", in lower case: the number goes with
/// them rather than with a noun after it.
constexpr std::array<std::u32string_view, 6> NAMING_NOUNS{U"season", U"episode", U"level", U"grid", U"page", U"step"};

bool isNoBreak(char32_t c) {
    return c == 0x00A0 || c == 0x202F;
}

// One element for each character, so that the positions below can be moved by one without
// splitting a character.
std::u32string charactersOf(std::string_view text) {
    std::u32string characters;
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        characters.push_back(g_utf8_get_char(at));
    }
    return characters;
}

// The reverse of `charactersOf`, for quoting part of a decoded text in a fault.
std::string utf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t c : characters) {
        char bytes[6];
        text.append(bytes, static_cast<std::size_t>(g_unichar_to_utf8(c, bytes)));
    }
    return text;
}

// ASCII digits only, so digits of other scripts start no number, though `g_unichar_isalnum`
// accepts them as part of a word.
bool isDigit32(char32_t c) {
    return c >= '0' && c <= '9';
}

/// A number of a text: a placeholder "%1" or a run of digits, from `begin` to `end`.
struct Number {
    std::size_t begin;
    std::size_t end;
};

/// The numbers of a text. A run of digits inside a word or a time, as in "MP3" or "19:00", is none.
std::vector<Number> numbersOf(std::u32string_view text) {
    std::vector<Number> numbers;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool placeholder = text[at] == '%' && at + 1 < text.size() && isDigit32(text[at + 1]);
        if (!placeholder && !isDigit32(text[at])) {
            continue;
        }
        std::size_t end = placeholder ? at + 1 : at;
        while (end < text.size() && isDigit32(text[end])) {
            ++end;
        }
        // A placeholder is a number whatever touches it. A run of digits must stand free: in
        // "19:00" the "19" is ruled out by the colon after it and the "00" by the one before it.
        const bool inWord = !placeholder && ((at > 0 && (g_unichar_isalnum(text[at - 1]) || text[at - 1] == ':' ||
                                                         text[at - 1] == '.' || text[at - 1] == ',')) ||
                                             (end < text.size() && (g_unichar_isalpha(text[end]) || text[end] == ':')));
        if (!inWord) {
            numbers.push_back({at, end});
        }
        // Goes on after the whole run, also when it was rejected; otherwise its later digits would
        // be tried as numbers of their own.
        at = end - 1;
    }
    return numbers;
}

/// Whether a word stands beyond the blank at `blank`, going back or forth: a letter, a placeholder or a number.
bool wordBeyond(std::u32string_view text, std::size_t blank, int direction) {
    if ((direction < 0 && blank == 0) || (direction > 0 && blank + 1 >= text.size())) {
        return false;
    }
    // Beyond the blank, "%" can open a placeholder and "}" can close one such as "%{name}", while
    // "°", "º" and "." end signs such as "n°" or "n.". A dash or a bracket is no word.
    const char32_t c = text[direction < 0 ? blank - 1 : blank + 1];
    return g_unichar_isalnum(c) || c == '%' || c == '#' || c == '}' || c == U'°' || c == U'º' || c == '.';
}

/// Where the number's sign goes back to: "#%1", "n° %1" and the like count their number with it.
std::size_t signBefore(std::u32string_view text, std::size_t begin) {
    // Only a "#" that touches the number moves the start. In "n° %1" the start stays at the "%",
    // and the sign counts as the word beyond the blank.
    return begin > 0 && text[begin - 1] == '#' ? begin - 1 : begin;
}

/// Whether a no-break space keeps the number with a word beside it.
bool keptWithAWord(std::u32string_view text, const Number& number) {
    const std::size_t begin = signBefore(text, number.begin);
    // One side is enough: a number tied to the noun after it may have a plain space before it.
    return (begin > 0 && isNoBreak(text[begin - 1]) && wordBeyond(text, begin - 1, -1)) ||
           (number.end < text.size() && isNoBreak(text[number.end]) && wordBeyond(text, number.end, 1));
}

/// Whether only a plain space stands between the number and a word beside it.
bool apartFromAWord(std::u32string_view text, const Number& number) {
    // This can hold together with `keptWithAWord`, when one side has a plain space and the other a
    // no-break space. Callers that want numbers tied to nothing must ask both.
    const std::size_t begin = signBefore(text, number.begin);
    return (begin > 0 && text[begin - 1] == ' ' && wordBeyond(text, begin - 1, -1)) ||
           (number.end < text.size() && text[number.end] == ' ' && wordBeyond(text, number.end, 1));
}

std::u32string lowerWordAt(std::u32string_view text, std::size_t at) {
    std::u32string word;
    // Stops at the first character that is not a letter, so "Gems!" gives "gems". The result is
    // empty if no letter stands at `at`.
    while (at < text.size() && g_unichar_isalpha(text[at])) {
        word.push_back(g_unichar_tolower(text[at++]));
    }
    return word;
}

/// The word that ends just before `end`, in lower case.
std::u32string lowerWordBefore(std::u32string_view text, std::size_t end) {
    std::size_t at = end;
    while (at > 0 && g_unichar_isalpha(text[at - 1])) {
        --at;
    }
    return lowerWordAt(text, at);
}

bool isOneOf(std::u32string_view word, std::span<const std::u32string_view> nouns) {
    return std::ranges::any_of(
        nouns, [&](std::u32string_view noun) { return word == noun || word == std::u32string(noun) + U's'; });
}

}

std::vector<std::string> sourceNumberSpacingFaults(std::string_view source) {
    const std::u32string text = charactersOf(source);
    std::vector<std::string> faults;
    for (const Number& number : numbersOf(text)) {
        const std::u32string shown(text.substr(number.begin, number.end - number.begin));
        const std::size_t begin = signBefore(text, number.begin);
        // The word before the number is tried first, so "Season 2" is faulted for its own space
        // and a noun after it is not looked at.
        const bool named = begin > 0 && isNoBreak(text[begin - 1]) == false && text[begin - 1] == ' ' &&
                           isOneOf(lowerWordBefore(text, begin - 1), NAMING_NOUNS);
        // With a "#" any word before counts, not just a listed noun: "Round #3" with a plain space
        // is a fault, and the message quotes "#3" with its sign.
        const bool signed_ =
            begin < number.begin && begin > 0 && text[begin - 1] == ' ' && wordBeyond(text, begin - 1, -1);
        if (named || signed_) {
            faults.push_back(fmt::format("\"{}\" is kept apart from the word before it by a plain space",
                                         utf8(text.substr(begin, number.end - begin))));
        } else if (begin > 0 && isNoBreak(text[begin - 1])) {
            continue;
        } else if (number.end + 1 < text.size() && text[number.end] == ' ' &&
                   isOneOf(lowerWordAt(text, number.end + 1), COUNTED_NOUNS)) {
            faults.push_back(fmt::format("\"{}\" is kept apart from its noun by a plain space", utf8(shown)));
        }
    }
    return faults;
}

std::vector<std::string> numberSpacingFaults(std::string_view source, std::string_view translation) {
    const std::u32string from = charactersOf(source), to = charactersOf(translation);
    // Numbers are matched as they are written, "%1" or "2", and not by place, since a translation
    // may move them. One kept occurrence in the source is enough to ask it of every occurrence in
    // the translation.
    std::set<std::u32string> kept;
    for (const Number& number : numbersOf(from)) {
        if (keptWithAWord(from, number)) {
            kept.insert(from.substr(number.begin, number.end - number.begin));
        }
    }
    std::set<std::string> faults;
    for (const Number& number : numbersOf(to)) {
        const std::u32string shown = to.substr(number.begin, number.end - number.begin);
        // A number that touches no word in the translation, for instance at the end after a dash,
        // is left alone: a fault needs a plain space with a word beyond it.
        if (kept.contains(shown) && !keptWithAWord(to, number) && apartFromAWord(to, number)) {
            faults.insert(fmt::format("\"{}\" is kept apart from the word beside it by a plain space", utf8(shown)));
        }
    }
    return {faults.begin(), faults.end()};
}

namespace {

/// The endings of the past participles that agree with their noun, by language.
struct ParticipleEndings {
    std::string_view language;
    // Sized for the longest list. Shorter lists leave empty views at the end, which a search has
    // to skip, because every word ends with an empty text.
    std::array<std::u32string_view, 12> endings;
};

constexpr std::array<ParticipleEndings, 3> PARTICIPLE_ENDINGS{{
    {"fr", {U"é", U"ée", U"és", U"ées"}},
    {"es", {U"ado", U"ada", U"ados", U"adas", U"ido", U"ida", U"idos", U"idas"}},
    {"it", {U"ato", U"ata", U"ati", U"ate", U"ito", U"ita", U"iti", U"ite", U"uto", U"uta", U"uti", U"ute"}},
}};

/// Whether a placeholder after `before` is a number that a sign gives: "#%1", "n° %1", "n.º %1", "n. %1".
bool numberedBySign(std::u32string_view before) {
    if (before.ends_with(U"#")) {
        return true;
    }
    // Takes off a single blank, plain or no-break, so that "n° " and "n°" are compared alike.
    if (!before.empty() && (before.back() == ' ' || isNoBreak(before.back()))) {
        before.remove_suffix(1);
    }
    return before.ends_with(U"n°") || before.ends_with(U"n.º") || before.ends_with(U"nº") || before.ends_with(U"n.");
}

}

// Finds each placeholder, reads the word after one plain space, and reports it if its ending is a
// participle's and no number sign stands before the placeholder. "%1 débloqué" is a fault, but
// "Épisode n° %1 terminé" is not, because there the participle agrees with "Épisode".
std::vector<std::string> participleAfterNameFaults(std::string_view language, std::string_view translation) {
    const auto endings = std::ranges::find_if(
        PARTICIPLE_ENDINGS, [&](const ParticipleEndings& entry) { return language.starts_with(entry.language); });
    if (endings == PARTICIPLE_ENDINGS.end()) {
        return {};
    }
    std::vector<std::string> faults;
    // Goes by bytes, which is sound because "%" and the other characters of a placeholder are
    // ASCII and never occur inside a longer UTF-8 character.
    for (std::size_t at = 0; at < translation.size(); ++at) {
        const std::size_t length = translation[at] == '%' ? placeholderAt(translation, at) : 0;
        if (length == 0) {
            continue;
        }
        const std::size_t end = at + length;
        const std::u32string word = end + 1 < translation.size() && translation[end] == ' '
                                        ? lowerWordAt(charactersOf(translation.substr(end + 1)), 0)
                                        : U"";
        const bool participle = std::ranges::any_of(endings->endings, [&](std::u32string_view ending) {
            // At least two letters must stand before the ending, which keeps out short nouns:
            // "lado" has 4 letters, not more than 3 + 1, while "ganado" has 6 and counts.
            return !ending.empty() && word.size() > ending.size() + 1 && word.ends_with(ending);
        });
        if (participle && !numberedBySign(charactersOf(translation.substr(0, at)))) {
            faults.push_back(fmt::format("the participle \"{}\" after {} cannot agree with the name that it stands for",
                                         utf8(word), translation.substr(at, length)));
        }
        at = end - 1;
    }
    return faults;
}

namespace {

std::vector<std::string> alternativeFormFaults(std::string_view text) {
    std::vector<std::string> faults;
    for (const std::string& word : alternativeForms(text)) {
        faults.push_back(fmt::format("\"{}\" is written in alternative forms", word));
    }
    return faults;
}

}

std::vector<std::string> catalogueFaults(const std::filesystem::path& file, const PoFile& catalogue, bool isSource,
                                         const std::vector<TextFont>& fonts, bool complete) {
    std::vector<std::string> faults;
    for (const PoFile::Entry& entry : catalogue.entries) {
        std::vector<std::string> found;
        // A fuzzy translation is treated as none: its text is not checked, and it is mentioned
        // only when `complete` is set.
        const bool translated = !entry.translation.empty() && !entry.fuzzy;
        // Independent of the next condition: an entry of the source catalogue that also has a
        // translation goes through both sets of checks.
        if (isSource) {
            found = glyphFaults(entry.source, fonts);
            std::ranges::move(alternativeFormFaults(entry.source), std::back_inserter(found));
            std::ranges::move(sourceNumberSpacingFaults(entry.source), std::back_inserter(found));
        }
        if (translated) {
            std::ranges::move(placeholderFaults(entry.source, entry.translation), std::back_inserter(found));
            std::ranges::move(numberSpacingFaults(entry.source, entry.translation), std::back_inserter(found));
            std::ranges::move(alternativeFormFaults(entry.translation), std::back_inserter(found));
            std::ranges::move(glyphFaults(entry.translation, fonts), std::back_inserter(found));
            std::ranges::move(participleAfterNameFaults(catalogue.language, entry.translation),
                              std::back_inserter(found));
            if (catalogue.language.starts_with("fr")) {
                std::ranges::move(frenchSpacingFaults(entry.translation), std::back_inserter(found));
            }
        } else if (complete && !isSource) {
            // The source catalogue is exempt, since its texts need no translation. An entry that
            // is both fuzzy and empty is reported as fuzzy.
            found.emplace_back(entry.fuzzy ? "the translation is marked fuzzy" : "there is no translation");
        }
        for (const std::string& fault : found) {
            // The single checks return only what is wrong. The place and the shortened source text
            // are added here, so a fault in a translation is also shown under its source text.
            faults.push_back(fmt::format("{}:{}: {}: {}", file.string(), entry.line, shownAs(entry.source), fault));
        }
    }
    return faults;
}

std::vector<std::string> entriesMissing(const std::filesystem::path& file, const PoFile& catalogue,
                                        const PoFile& source) {
    // Entries are matched by source text alone, so one that is fuzzy or still untranslated counts
    // as present; `catalogueFaults` deals with those.
    std::set<std::string_view> held;
    for (const PoFile::Entry& entry : catalogue.entries) {
        held.insert(entry.source);
    }
    std::vector<std::string> faults;
    for (const PoFile::Entry& entry : source.entries) {
        if (!held.contains(entry.source)) {
            // No line number is given, as the catalogue has no entry to point to.
            faults.push_back(fmt::format("{}: {}: there is no entry; run tools/update-catalogues", file.string(),
                                         shownAs(entry.source)));
        }
    }
    return faults;
}

}
