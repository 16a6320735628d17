/*
 * Keeps formatted runs in a box, and measures and draws them through a layout that is built on
 * first use. Whatever affects line breaking or glyphs goes through changed(), which drops the
 * layout, refits the box and resets the caret; changes to the look alone only invalidate the
 * raster. Text starts one gutter inside the box, moved left by the scroll offset, and hit testing
 * and drawing must agree on that origin.
 */
#include "platform/text/TextField.h"

#include "platform/text/TextEditor.h"

#include <cairo.h>

#include <algorithm>

namespace quarrow::inline platform {
namespace {

constexpr double LINE_THICKNESS = 1;

void usePaint(cairo_t* canvas, Rgb color) {
    // Colors are packed as 0xRRGGBB: 0xFF8000 gives 1, about 0.5 and 0.
    const auto channel = [color](int shift) { return (color >> shift & 0xFF) / 255.0; };
    cairo_set_source_rgb(canvas, channel(16), channel(8), channel(0));
}

void addRect(cairo_t* canvas, const Rect& rect) {
    cairo_rectangle(canvas, rect.x, rect.y, rect.width, rect.height);
}

/// The share of a change in width that the left edge takes.
double leftShare(AutoSize autoSize) {
    return autoSize == AutoSize::Right ? 1 : autoSize == AutoSize::Center ? 0.5 : 0;
}

/// The length in a field's own units that is shown as this one; none when there is no such length.
std::optional<double> unscaled(double length, double scale) {
    const double own = std::abs(length / scale);
    return std::isfinite(own) ? std::optional(own) : std::nullopt;
}

}

TextField::TextField() = default;

// Laid over the standard format, so that every field is set; with() never unsets one, and the runs
// made from it are complete too.
TextField::TextField(const TextFormat& defaultFormat, std::string_view text)
    : _defaultFormat(TextFormat::standard().with(defaultFormat)) {
    if (!text.empty()) {
        setText(text);
    }
}

TextField::~TextField() = default;

std::string TextField::text() const {
    std::string text;
    for (const TextRun& run : _runs) {
        text += run.text;
    }
    return text;
}

void TextField::setText(std::string_view text) {
    if (_styleSheet) {
        setHtmlText(text);
        return;
    }
    // An empty text gets no run at all, which other methods take as the sign to use the default
    // format.
    setContent(text, std::vector<TextRun>(text.empty() ? 0 : 1, {std::string(text), _defaultFormat}));
}

std::string TextField::htmlText() const {
    return _styleSheet ? _source.value_or("") : toMarkup(_runs);
}

void TextField::setHtmlText(std::string_view markup) {
    setContent(markup, parseMarkup(markup, _defaultFormat, _styleSheet.value_or(StyleSheet())));
}

void TextField::setDefaultTextFormat(const TextFormat& format) {
    _defaultFormat = _defaultFormat.with(format);
    // Existing runs carry their own formats, so only an empty field is measured anew.
    if (_runs.empty()) {
        changed();
    }
}

TextFormat TextField::textFormat() const {
    // Fields on which two runs differ drop out: bold and plain runs, both of size 12, share the
    // size but leave bold unset.
    TextFormat shared = _runs.empty() ? _defaultFormat : _runs.front().format;
    for (const TextRun& run : _runs) {
        shared = shared.sharedWith(run.format);
    }
    return shared;
}

void TextField::setTextFormat(const TextFormat& format) {
    for (TextRun& run : _runs) {
        run.format = run.format.with(format);
    }
    changed();
}

void TextField::setFormat(const TextFormat& format) {
    _defaultFormat = _defaultFormat.with(format);
    setTextFormat(format);
}

// The sheet is stored first, because setHtmlText reads with it. Removing a sheet leaves the runs
// as they are, with its styles in them.
void TextField::setStyleSheet(std::optional<StyleSheet> styles) {
    _styleSheet = std::move(styles);
    if (const auto source = _source; source && _styleSheet) {
        setHtmlText(*source);
    }
}

void TextField::setWidth(double width) {
    // With a horizontal scale of 2, a width of 300 makes the box 150 wide. A scale of 0 gives no
    // finite length, and the box keeps its width.
    _box.width = unscaled(width, scaleX()).value_or(_box.width);
    changed();
}

void TextField::setHeight(double height) {
    _box.height = unscaled(height, scaleY()).value_or(_box.height);
    // Height does not affect line breaking, so the layout can stay. With an automatic size, the
    // fit replaces the height given here once a text has been set.
    fitBox();
}

void TextField::setAutoSize(AutoSize autoSize) {
    _autoSize = autoSize;
    fitBox();
}

void TextField::setWordWrap(bool wrap) {
    _wordWrap = wrap;
    changed();
}

void TextField::setBorder(std::optional<Rgb> color) {
    _border = color;
    _raster.invalidate();
}

void TextField::setBackground(std::optional<Rgb> color) {
    _background = color;
    _raster.invalidate();
}

std::string TextField::lineText(int index) const {
    // A negative index becomes a huge unsigned one, so at() throws for it as well.
    const TextLayout::Line& line = layout().lines().at(static_cast<std::size_t>(index));
    return text().substr(line.offset, line.length);
}

double TextField::lineHeight(int index) const {
    return layout().lines().at(static_cast<std::size_t>(index)).height();
}

void TextField::setEditable(bool editable) {
    if (!editable) {
        // Only a missing editor is created, so repeated calls do not listen to the same events
        // twice.
        disposeAndReset(_editor);
    } else if (!_editor) {
        _editor = make<TextEditor>(this);
    }
}

void TextField::dispose() {
    // Comes first, because the editor hides its caret through this field while it shuts down.
    setEditable(false);
    _raster.invalidate();
    DisplayObject::dispose();
}

const TextLayout& TextField::layout() const {
    if (!_layout) {
        // Only wrapped text depends on the width of the box. Other methods pass the current width
        // separately, so fitBox can resize an unwrapped field without a new layout.
        _layout.emplace(_runs, _defaultFormat, _wordWrap ? std::optional(roomWidth()) : std::nullopt);
    }
    return *_layout;
}

void TextField::setContent(std::string_view source, std::vector<TextRun> runs) {
    // Counters set their text every frame, mostly to what it already is.
    if (source != _source || runs != _runs) {
        _source = std::string(source);
        _runs = std::move(runs);
        changed();
    }
}

void TextField::changed() {
    // The order matters: fitBox measures the new layout, and showCaret scrolls within the fitted
    // box.
    _layout.reset();
    fitBox();
    // The old offset may lie inside a character of the new text.
    if (_caret) {
        showCaret(text().size());
    }
}

bool TextField::showsAllText() const {
    // Text may run into the far gutter: a box 100 wide has 96 of room, but a line of up to 98
    // still fits.
    return layout().visibleLines(_box.height - GUTTER) >= layout().lines().size() &&
           textWidth() <= roomWidth() + GUTTER;
}

void TextField::fitBox() {
    _raster.invalidate();
    if (_autoSize == AutoSize::None || !_source) {
        return;
    }
    _box.height = textHeight() + 2 * GUTTER;
    if (!_wordWrap) {
        const double width = textWidth() + 2 * GUTTER;
        // If a centered field shrinks from 100 to 60, its left edge moves by 20; with
        // AutoSize::Right it moves by 40. Growing moves it the other way.
        const double shift = (std::exchange(_box.width, width) - width) * leftShare(_autoSize);
        const Matrix toParent = matrix();
        // The shift runs along the field's own x axis, so a rotated or scaled field needs it
        // converted to its parent's axes.
        moveBy(shift * toParent.a, shift * toParent.b);
    }
}

void TextField::showCaret(std::optional<std::size_t> offset) {
    _caret = offset;
    const double x = offset ? layout().caretAt(*offset, roomWidth()).x : 0;
    const double overflow = std::max(textWidth() - roomWidth(), 0.0);
    // The inner clamp scrolls just far enough to show the caret, the outer one stops at the ends
    // of the text. With 96 of room, a text 150 wide and the caret at 120, a scroll of 0 becomes
    // 24. Hiding the caret returns to the start.
    _scroll = std::clamp(std::clamp(_scroll, x - roomWidth(), x), 0.0, overflow);
    _raster.invalidate();
}

std::size_t TextField::offsetAt(Point local) const {
    // Undoes the shift that drawText applies: at a scroll of 24, a local x of 10 is 32 in the
    // text.
    return layout().offsetAt(local - Point{GUTTER - _scroll, GUTTER}, roomWidth());
}

void TextField::paintContent(const Painter& painter) {
    const Rect box = frame();
    const std::size_t lineCount = layout().visibleLines(_box.height - GUTTER);
    Rect ink = layout().inkBounds(lineCount, roomWidth()).movedBy({GUTTER - _scroll, GUTTER});
    // Only a text that is too wide is cut: accents and flourishes may reach out of the box.
    if (textWidth() > roomWidth() + GUTTER) {
        ink = ink.intersection({box.x, ink.y, box.width, ink.height});
    }
    const Rect inkWithEdges = ink.empty() ? ink : ink.inflated(LINE_THICKNESS, LINE_THICKNESS);
    // The box counts only when something is drawn in it besides the text, so an empty plain field
    // paints nothing.
    const Rect drawn = _border || _background || _caret ? box.united(inkWithEdges) : inkWithEdges;
    if (!drawn.empty()) {
        _raster.paint(painter, drawn, [&](cairo_t* canvas) {
            drawFrame(canvas);
            drawText(canvas, drawn, lineCount);
        });
    }
}

void TextField::drawFrame(cairo_t* canvas) const {
    const Rect box = frame();
    if (_background) {
        usePaint(canvas, *_background);
        addRect(canvas, box);
        cairo_fill(canvas);
    }
    if (_border) {
        usePaint(canvas, *_border);
        // A stroke is centered on its path, so half a thickness inwards keeps the border inside
        // the box.
        addRect(canvas, box.inflated(-LINE_THICKNESS / 2, -LINE_THICKNESS / 2));
        cairo_set_line_width(canvas, LINE_THICKNESS);
        cairo_stroke(canvas);
    }
}

void TextField::drawText(cairo_t* canvas, const Rect& clip, std::size_t lineCount) const {
    cairo_save(canvas);
    // The clip is in the box's coordinates, so it is set before the shift to the text's origin.
    addRect(canvas, clip);
    cairo_clip(canvas);
    cairo_translate(canvas, GUTTER - _scroll, GUTTER);
    layout().draw(canvas, lineCount, roomWidth());
    if (_caret) {
        usePaint(canvas, FullTextFormat(_defaultFormat).color);
        addRect(canvas, layout().caretAt(*_caret, roomWidth()).inflated(LINE_THICKNESS / 2, 0));
        cairo_fill(canvas);
    }
    cairo_restore(canvas);
}

}
