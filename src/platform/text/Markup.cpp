/*
 * Turns markup into runs of formatted text and back. Reading consumes a view from front to back:
 * small helpers cut pieces off it, and MarkupParser appends text in the format of the innermost
 * open tag. Entities are decoded after the markup has been split at its tags, so an escaped angle
 * bracket cannot start one. Writing states every format field for each run and escapes with the
 * same entity table.
 */
#include "platform/text/Markup.h"

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/core/Utf8.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace quarrow::inline platform {
namespace {

constexpr std::string_view BLANKS = " \t\r\n";
// Counts the semicolon, so a name has at most nine characters. A stray "&" thus never searches far
// ahead.
constexpr std::size_t LONGEST_ENTITY = 10;
// The positions double as TextAlign values, in reading and in writing, so the order must match the
// enum's.
constexpr std::array<std::string_view, 3> ALIGN_NAMES{"left", "center", "right"};

struct Entity {
    std::string_view name;
    std::string_view text;
};

constexpr std::array<Entity, 6> ENTITIES{
    {{"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", "\u00A0"}}};

/// Takes the text before the first of the given characters off the front.
std::string_view takeUntil(std::string_view& text, std::string_view stops) {
    // The stop character itself stays in front. Without one, the whole rest is taken.
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

void skip(std::string_view& text, std::string_view characters) {
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
}

bool consume(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    text.remove_prefix(found ? prefix.size() : 0);
    return found;
}

// The whole text must be digits of the base: an empty text, a sign, a "0x" prefix, a trailing
// character or an overflow gives none.
std::optional<std::uint32_t> wholeNumber(std::string_view text, int base) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value, base);
    return error == std::errc{} && end == text.end() ? std::optional(value) : std::nullopt;
}

std::optional<std::string> entityText(std::string_view name) {
    if (!consume(name, "#")) {
        const auto entity = std::ranges::find(ENTITIES, name, &Entity::name);
        return entity == ENTITIES.end() ? std::nullopt : std::optional(std::string(entity->text));
    }
    // "#65" and "#x41" both mean "A". An unreadable number becomes 0, which is refused like the
    // codes that are no characters, such as surrogates.
    const int base = consume(name, "x") || consume(name, "X") ? 16 : 10;
    const std::uint32_t code = wholeNumber(name, base).value_or(0);
    return code != 0 && g_unichar_validate(code) ? std::optional(utf8::encode(char32_t{code})) : std::nullopt;
}

std::string unescaped(std::string_view text) {
    std::string result(takeUntil(text, "&"));
    while (consume(text, "&")) {
        const std::size_t end = text.substr(0, LONGEST_ENTITY).find(';');
        const auto meaning = end == std::string_view::npos ? std::nullopt : entityText(text.substr(0, end));
        // With "amp;lt;" behind the "&", four characters go and "&" is added; "lt;" then follows
        // as plain text, so nothing is decoded twice. An unknown entity removes nothing, and its
        // "&" stays.
        text.remove_prefix(meaning ? end + 1 : 0);
        result += meaning.value_or("&");
        result += takeUntil(text, "&");
    }
    return result;
}

std::string escaped(std::string_view text) {
    std::string result;
    for (const char& byte : text) {
        // A non-breaking space has two bytes in UTF-8, so no single byte matches it and it is
        // written as it is.
        const auto entity = std::ranges::find(ENTITIES, std::string_view(&byte, 1), &Entity::text);
        result += entity == ENTITIES.end() ? std::string(1, byte) : fmt::format("&{};", entity->name);
    }
    return result;
}

/// What an attribute changes. A value that cannot be read changes nothing.
TextFormat attributeFormat(std::string_view name, std::string_view value, const TextFormat& current) {
    if (name == "face") {
        return {.font = std::string(value)};
    }
    if (name == "size") {
        const auto size = parseLeadingNumber(value);
        const bool relative = value.starts_with('+') || value.starts_with('-');
        // A sign makes the size relative: "-2" at a current size of 12 gives 10.
        return {.size = size && relative ? current.size.value_or(0) + *size : size};
    }
    if (name == "color") {
        skip(value, "#");
        return {.color = wholeNumber(value, 16)};
    }
    if (name == "align") {
        const auto align = std::ranges::find(ALIGN_NAMES, asciiLower(value));
        return align == ALIGN_NAMES.end() ? TextFormat{} : TextFormat{.align = TextAlign(align - ALIGN_NAMES.begin())};
    }
    // Any value but "0" switches a flag on. An attribute of another name leaves it unset, so that
    // with() keeps the current value.
    const auto flag = [&](std::string_view key) { return name == key ? std::optional(value != "0") : std::nullopt; };
    return {.bold = flag("bold"),
            .italic = flag("italic"),
            .underline = flag("underline"),
            .leading = name == "leading" ? parseLeadingNumber(value) : std::nullopt,
            .letterSpacing = name == "letterspacing" ? parseLeadingNumber(value) : std::nullopt};
}

// A quoted value may hold blanks; if its quote is never closed, it takes all the rest. A bare
// value ends at the next blank.
std::string_view takeAttributeValue(std::string_view& text) {
    skip(text, BLANKS);
    for (const std::string_view quote : {"\"", "'"}) {
        if (consume(text, quote)) {
            const std::string_view value = takeUntil(text, quote);
            consume(text, quote);
            return value;
        }
    }
    return takeUntil(text, BLANKS);
}

TextFormat withAttributes(TextFormat format, std::string_view attributes) {
    // Each pass removes at least a name or an "=", so the loop ends on any input. A name without
    // "=" has no effect.
    for (skip(attributes, BLANKS); !attributes.empty(); skip(attributes, BLANKS)) {
        const std::string name = asciiLower(takeUntil(attributes, "= \t\r\n"));
        skip(attributes, BLANKS);
        if (consume(attributes, "=")) {
            // The format so far counts as the current one, so a relative size builds on the
            // attributes to its left.
            format = format.with(attributeFormat(name, unescaped(takeAttributeValue(attributes)), format));
        }
    }
    return format;
}

// Serves for one parse, which moves the runs out. The style sheet is held by reference and must
// outlive the parser. The first entry of _open is the base format under an empty name; tag names
// start with a letter, so no closing tag removes it and _open.back() always exists.
class MarkupParser {
public:
    MarkupParser(const TextFormat& base, const StyleSheet& styles) : _styles(styles), _open{{"", base}} {}

    std::vector<TextRun> parse(std::string_view markup) && {
        append(unescaped(takeUntil(markup, "<")));
        while (consume(markup, "<")) {
            if (startsTag(markup)) {
                readTag(takeUntil(markup, ">"));
                consume(markup, ">");
            } else {
                append("<");
            }
            append(unescaped(takeUntil(markup, "<")));
        }
        return std::move(_runs);
    }

private:
    struct OpenTag {
        std::string name;
        TextFormat format;
    };

    static bool startsTag(std::string_view text) {
        consume(text, "/");
        // Finding ">" also proves that the text is not empty, which front() needs. A "<" before a
        // blank, or with no ">" after it, stays text.
        return text.find('>') != std::string_view::npos && g_ascii_isalpha(text.front());
    }

    void readTag(std::string_view tag) {
        const bool closing = consume(tag, "/");
        const std::string name = asciiLower(takeUntil(tag, "/ \t\r\n"));
        if (name == "br") {
            append("\n");
        } else if (closing) {
            close(name);
        } else if (!tag.ends_with('/')) {
            // A self-closing tag has no content to format, so nothing is opened that would wait
            // for its end.
            open(name, tag);
        }
    }

    void open(const std::string& name, std::string_view attributes) {
        if (name == "p" && !_runs.empty() && !_runs.back().text.ends_with('\n')) {
            _paragraphEnded = true;
        }
        const auto on = [&](std::string_view tag) { return name == tag ? std::optional(true) : std::nullopt; };
        // Later layers win: the parent's format, the tag's own switch, the sheet's style, then the
        // attributes.
        TextFormat format = _open.back().format.with({.bold = on("b"), .italic = on("i"), .underline = on("u")});
        if (const auto style = _styles.find(name); style != _styles.end()) {
            format = format.with(style->second);
        }
        _open.push_back({name, withAttributes(std::move(format), attributes)});
    }

    /// Closes whatever was left open inside the tag, too.
    void close(const std::string& name) {
        const auto tag = std::ranges::find(_open.rbegin(), _open.rend(), name, &OpenTag::name);
        if (tag != _open.rend()) {
            // base() points one past the tag that was found, so the step back includes the tag
            // itself. A closing tag that matches nothing is ignored.
            _open.erase(std::prev(tag.base()), _open.end());
            _paragraphEnded = _paragraphEnded || name == "p";
        }
    }

    // Text joins the last run if the formats are equal. Empty text returns first, so it does not
    // use up a pending break.
    void append(const std::string& text) {
        if (text.empty()) {
            return;
        }
        // The break waits for more text, so that a last paragraph adds no empty line.
        if (std::exchange(_paragraphEnded, false) && !_runs.empty()) {
            _runs.back().text += '\n';
        }
        if (_runs.empty() || _runs.back().format != _open.back().format) {
            _runs.push_back({"", _open.back().format});
        }
        _runs.back().text += text;
    }

    const StyleSheet& _styles;
    std::vector<OpenTag> _open;
    std::vector<TextRun> _runs;
    bool _paragraphEnded = false;
};

}

std::vector<TextRun> parseMarkup(std::string_view markup, const TextFormat& base, const StyleSheet& styles) {
    return MarkupParser(base, styles).parse(markup);
}

std::string toMarkup(const std::vector<TextRun>& runs) {
    std::string markup;
    for (const auto& [text, given] : runs) {
        // Fills unset fields with the standard ones, so that nothing is left for the base format
        // to decide. Color 255 is written as 0000FF.
        const FullTextFormat format(given);
        markup += fmt::format(R"(<font face="{}" size="{}" color="#{:06X}" bold="{:d}" italic="{:d}" underline="{:d}")"
                              R"( align="{}" leading="{}" letterspacing="{}">{}</font>)",
                              escaped(format.font), format.size, format.color, format.bold, format.italic,
                              format.underline, ALIGN_NAMES.at(static_cast<std::size_t>(format.align)), format.leading,
                              format.letterSpacing, escaped(text));
    }
    return markup;
}

}
