/*
 * Combines text formats whose fields may each be unset. One helper pairs up the fields of two
 * formats, and with() and sharedWith() differ only in the rule they hand to it. A standard format
 * with every field set is the base from which FullTextFormat gets plain values.
 */
#include "platform/text/TextFormat.h"

namespace quarrow::inline platform {
namespace {

constexpr double STANDARD_SIZE = 12;

// The rule is called with optionals of different types, so it must be generic. A field left out
// here would come back unset from both operations.
template <typename Combine>
TextFormat combined(const TextFormat& a, const TextFormat& b, Combine combine) {
    return {.font = combine(a.font, b.font),
            .size = combine(a.size, b.size),
            .color = combine(a.color, b.color),
            .bold = combine(a.bold, b.bold),
            .italic = combine(a.italic, b.italic),
            .underline = combine(a.underline, b.underline),
            .align = combine(a.align, b.align),
            .leading = combine(a.leading, b.leading),
            .letterSpacing = combine(a.letterSpacing, b.letterSpacing)};
}

}

TextFormat TextFormat::standard() {
    return {.font = "_sans",
            .size = STANDARD_SIZE,
            .color = 0x000000,
            .bold = false,
            .italic = false,
            .underline = false,
            .align = TextAlign::Left,
            .leading = 0,
            .letterSpacing = 0};
}

FullTextFormat::FullTextFormat(const TextFormat& format) {
    // The standard format sets every field, so each value_or below finds a value.
    const TextFormat whole = TextFormat::standard().with(format);
    font = whole.font.value_or(font);
    size = whole.size.value_or(size);
    color = whole.color.value_or(color);
    bold = whole.bold.value_or(bold);
    italic = whole.italic.value_or(italic);
    underline = whole.underline.value_or(underline);
    align = whole.align.value_or(align);
    leading = whole.leading.value_or(leading);
    letterSpacing = whole.letterSpacing.value_or(letterSpacing);
}

TextFormat TextFormat::with(const TextFormat& changes) const {
    // Presence decides, not the value: a bold of false replaces true, while an unset field changes
    // nothing.
    return combined(*this, changes, [](const auto& own, const auto& change) { return change ? change : own; });
}

// A field that is unset on either side comes out unset, so once runs disagree, later ones cannot
// bring it back.
TextFormat TextFormat::sharedWith(const TextFormat& other) const {
    return combined(*this, other,
                    [](const auto& own, const auto& others) { return own == others ? own : std::nullopt; });
}

}
