/*
 * Paints a two-colour gradient and lets the letters mask it, so that the colour change runs
 * through the text. If there are filters, a second copy of the text lies underneath and carries
 * them. Both copies use the format already shrunk to the rectangle's width, so they coincide.
 */
#include "ui/widgets/GradientText.h"

#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"

#include <cmath>

namespace quarrow::inline ui {
namespace {

/// Shares of the height.
constexpr double BLEND_START = 0.5;
constexpr double BLEND_END = 0.75;

TextFormat shrunkToFit(TextFormat format, std::string_view text, double width) {
    const auto sample = make<TextField>(format, text);
    // One run of text has one size.
    const std::optional<double> size = sample->textFormat().size;
    if (size && sample->textWidth() > width) {
        // Scales the size by the overshoot and rounds down, so that rounding does not widen the
        // text again: size 72, text 800 wide and room for 600 give 54. A format without a size is
        // left alone.
        format.size = std::trunc(*size * width / sample->textWidth());
    }
    return format;
}

Ref<TextField> fieldCentredIn(const Rect& rect, std::string_view text, const TextFormat& format) {
    auto field = make<TextField>(format, text);
    field->setSelectable(false);
    field->setEmbedFonts(true);
    field->setPosition(rect.x, rect.y);
    field->setWidth(rect.width);
    field->setAutoSize(AutoSize::Center);
    return field;
}

}

GradientText::GradientText(const Rect& rect, std::string_view text, TextFormat format, Rgb topColor, Rgb bottomColor,
                           const Filters& filters, double topMargin)
    : _format(shrunkToFit(std::move(format), text, rect.width)) {
    if (!filters.empty()) {
        addChild(fieldCentredIn(rect, text, _format.with({.color = topColor})))->setFilters(filters);
    }
    const auto gradient = addChild(make<Shape>());
    const auto letters = addChild(fieldCentredIn(rect, text, _format));
    const double height = letters->height();
    // Taken from the field and not from the rectangle, since autosizing may have changed the
    // field's box.
    gradient->setPosition(letters->position());
    // For letters 100 high, the top colour holds down to 50, blends until 75 and the bottom colour
    // fills the rest. A topMargin of 0.05 lets the painted area run from -5 to 105.
    gradient->graphics()
        .beginGradientFill({.from = {0, height * BLEND_START},
                            .to = {0, height * BLEND_END},
                            .stops = {{.position = 0, .color = topColor}, {.position = 1, .color = bottomColor}}})
        .drawRect({0, -topMargin * height, letters->width(), height * (1 + 2 * topMargin)})
        .endFill();
    gradient->setMask(letters);
}

}
