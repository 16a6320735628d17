/*
 * Shrinks a field's font until its text fits. Each setText goes back to the designed size, puts
 * the text in and then runs the fit for one line or for several, both of which change the size
 * through forceSize. The loops rely on _size being the size last applied. A checker, if one is set
 * in the Runtime, sees the field after the fit.
 */
#include "lumo/i18n/TextFieldDelegate.h"

#include "lumo/errors/Warning.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"

#include <array>

namespace quarrow::inline lumo {
namespace {

/// How much of the height that a line loses it moves down by, in the order of VerticalAlign.
constexpr std::array SINK_FACTORS{0.3, 0.6, 0.9, 0.0};

struct CheckerSlot {
    Ref<ITextFieldPropChecker> checker;
};

}

int countWords(std::string_view text) {
    constexpr std::string_view SEPARATORS = " -\n\t\r";
    int words = 0;
    for (auto start = text.find_first_not_of(SEPARATORS); start != std::string_view::npos; ++words) {
        // After the last word the inner search returns npos, and the outer one started from there
        // returns npos too, which ends the loop. "well-known fact" counts as 3.
        start = text.find_first_not_of(SEPARATORS, text.find_first_of(SEPARATORS, start));
    }
    return words;
}

Ref<ITextFieldPropChecker>& TextFieldDelegate::textFieldChecker() {
    return Runtime::get<CheckerSlot>().checker;
}

TextFieldDelegate::TextFieldDelegate(const Ref<TextField>& field, std::optional<int> customLimit)
    : _field(field),
      _originalSize(toInt32(field->defaultTextFormat().size.value_or(0))),
      _size(_originalSize),
      _customPropsWarn(customLimit) {
    if (_originalSize == 0) {
        Log::debug(" ZERO SIZE !!!!!!!!!!!!!!!!!!!!");
    }
}

bool TextFieldDelegate::setText(std::optional<std::string> text, bool localized, const FitLimits& limits) {
    TextField& field = *_field;
    // Taken before the text or the size changes, as the reference for how far a single line sinks
    // later.
    const double lineHeightBefore = field.lineHeight(0);

    if (localized && text && !text->empty()) {
        text = _(*text);
    }
    // Only one trailing break is removed. Without a new text the field's own is tested, and it is
    // set again only if it ended in a break.
    if (const std::string tested = text && !text->empty() ? *text : field.text();
        tested.ends_with('\r') || tested.ends_with('\n')) {
        text = tested.substr(0, tested.size() - 1);
    }

    if (field.textFormat().size != _originalSize) {
        forceSize(_originalSize);
    }
    _size = _originalSize;
    if (text) {
        field.setText(*text);
    }

    // The fit measures the field unrotated; the rotation is put back once the size is settled.
    const Angle rotation = field.rotation();
    field.setRotation({});
    if (field.multiline()) {
        fitLines(limits);
    } else {
        fitOneLine(limits);
        // With Center, a line whose height falls from 20 to 15 moves down by 5 * 0.6 = 3.
        field.moveBy(0,
                     (lineHeightBefore - field.lineHeight(0)) * SINK_FACTORS[static_cast<std::size_t>(verticalAlign)]);
    }
    field.setRotation(rotation);

    if (const auto& checker = textFieldChecker()) {
        checker->check(field, _originalSize, _customPropsWarn);
    }
    return _size < _originalSize;
}

void TextFieldDelegate::forceSize(int size) {
    _size = size;
    std::optional<StyleSheet> styles = _field->styleSheet();
    if (!styles) {
        _field->setTextFormat({.size = size});
        return;
    }
    // With a style sheet the size goes into its "body" rule, which needs a matching element around
    // the markup. The check keeps repeated calls from wrapping it again.
    if (const std::string markup = _field->htmlText(); !markup.starts_with("<body>")) {
        _field->setHtmlText("<body>" + markup + "</body>");
    }
    (*styles)["body"].size = size;
    _field->setStyleSheet(std::move(styles));
}

void TextFieldDelegate::fitLines(const FitLimits& limits) {
    if (!_field->wordWrap()) {
        warning("missing word wrap setting");
    }
    // Height and line count are settled first, broken words second. Both loops go down one size at
    // a time and give up at minSize, even if the text still does not fit.
    while ((overflowsItsHeight() || _field->numLines() > limits.maxNumLines) && _size > limits.minSize) {
        forceSize(_size - 1);
    }
    while (breaksAWord() && _size > limits.minSize) {
        forceSize(_size - 1);
    }
}

bool TextFieldDelegate::overflowsItsHeight() const {
    const double leading = _field->numLines() == 1 ? _field->textFormat().leading.value_or(0) : 0;
    // An exact fit counts as overflow: unscaled, a text height of 46 plus the gutter of 4
    // overflows a box of 50, and 45 does not.
    return (_field->textHeight() - leading + TEXTFIELD_GUTTER) * _field->scaleY() >= _field->height();
}

// A word split in its middle is counted on two lines, so the lines add up to more words than the
// whole text. A break at a blank or after a hyphen leaves the two counts equal.
bool TextFieldDelegate::breaksAWord() const {
    int wordsOfLines = 0;
    for (int line = 0; line < _field->numLines(); ++line) {
        wordsOfLines += countWords(_field->lineText(line));
    }
    return _field->numLines() > 1 && wordsOfLines != countWords(_field->text());
}

void TextFieldDelegate::fitOneLine(const FitLimits& limits) {
    const TextField& field = *_field;
    while (_size > limits.minSize) {
        const double roomAcross = field.width() - TEXTFIELD_GUTTER * field.scaleX();
        const double roomDown = field.height() - TEXTFIELD_GUTTER * field.scaleY();
        const double across = field.textWidth() * field.scaleX();
        if (across < roomAcross && !(limits.verticalFit && field.textHeight() * field.scaleY() >= roomDown)) {
            return;
        }
        // Width is taken as proportional to size: at size 20, with room for 100 and a text 150
        // wide, the next try is ceil(13.3) = 14. The clamp enforces a drop of at least 1 when
        // minSize is 1 or more, so the loop ends even if only the height is short.
        const double proportional = across > 0 ? std::ceil(_size * roomAcross / across) : _size;
        forceSize(toInt32(std::clamp(proportional, 1.0, std::max(1.0, _size - 1.0))));
    }
}

}
