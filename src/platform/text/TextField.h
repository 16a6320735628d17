#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/render/RasterCache.h"
#include "platform/text/TextLayout.h"

namespace quarrow::inline platform {

class TextEditor;

/// Which side of a text field stays put while the field takes the size of its text.
enum class AutoSize { None, Left, Center, Right };

/// A box of outline text, 100 × 100 at first. Its measurements are in its own units and are right as soon as anything
/// has been set. The whole box is hit. Lines that do not fit into it are not drawn, except for the first.
class TextField : public DisplayObject {
public:
    /// The margin between the box and the text, on every side.
    static constexpr double GUTTER = 2;

    TextField();
    explicit TextField(const TextFormat& defaultFormat, std::string_view text = "");
    ~TextField() override;

    // Content

    std::string text() const;
    /// Gives the whole text the default format. "\n", "\r" and "\r\n" break the line in any field.
    void setText(std::string_view text);
    /// Markup that sets the same text in the same formats again; under a style sheet, what was last set.
    std::string htmlText() const;
    /// See parseMarkup. What the tags leave open comes from the default format.
    void setHtmlText(std::string_view markup);

    // Formats. Setting one changes only the fields that it has.

    /// For the text that is set from now on.
    const TextFormat& defaultTextFormat() const { return _defaultFormat; }
    void setDefaultTextFormat(const TextFormat& format);
    /// What the whole text has in common; the default format while there is no text.
    TextFormat textFormat() const;
    /// For the text that is there now.
    void setTextFormat(const TextFormat& format);
    /// Both of the above.
    void setFormat(const TextFormat& format);

    const std::optional<StyleSheet>& styleSheet() const { return _styleSheet; }
    /// Reads the text anew. Under a style sheet every text is markup.
    void setStyleSheet(std::optional<StyleSheet> styles);

    // The box

    /// These resize the box instead of scaling the text.
    void setWidth(double width) override;
    void setHeight(double height) override;

    AutoSize autoSize() const { return _autoSize; }
    /// Takes effect once a text has been set, and moves `x` as needed. With word wrap only the height follows.
    void setAutoSize(AutoSize autoSize);
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool wrap);

    /// None by default.
    void setBorder(std::optional<Rgb> color);
    void setBackground(std::optional<Rgb> color);

    // Measurements, without the gutter

    double textWidth() const { return layout().width(); }
    /// A single line counts with its leading; several count with the leading between them.
    double textHeight() const { return layout().height(); }
    int numLines() const { return static_cast<int>(layout().lines().size()); }
    /// False when lines fall below the box or one is wider than it, so that some of the text is cut off.
    bool showsAllText() const;
    /// With the blank or the break that ends it. These two throw for a line that is not there.
    std::string lineText(int index) const;
    /// With its leading.
    double lineHeight(int index) const;

    // What a field says about itself to those who fit and restyle it. None of these changes how it is drawn.

    bool multiline() const { return _multiline; }
    void setMultiline(bool multiline) { _multiline = multiline; }
    bool embedFonts() const { return _embedFonts; }
    void setEmbedFonts(bool embedded) { _embedFonts = embedded; }
    bool selectable() const { return _selectable; }
    void setSelectable(bool selectable) { _selectable = selectable; }

    // Editing

    /// An editable field takes the focus when it is pressed, and sends CommonEvent::CHANGE after each edit.
    bool editable() const { return static_cast<bool>(_editor); }
    void setEditable(bool editable);

    bool isInteractive() const override { return true; }
    void dispose() override;

protected:
    std::optional<Rect> contentBounds() const override { return frame(); }
    void paintContent(const Painter& painter) override;

private:
    friend class TextEditor;

    const TextLayout& layout() const;
    /// The field's box, in its own space.
    Rect frame() const { return {0, 0, _box.width, _box.height}; }
    double roomWidth() const { return std::max(_box.width - 2 * GUTTER, 0.0); }
    void setContent(std::string_view source, std::vector<TextRun> runs);
    void changed();
    void fitBox();

    /// Shows the caret before the character at a byte offset, and scrolls to it; or hides it.
    void showCaret(std::optional<std::size_t> offset);
    std::size_t offsetAt(Point local) const;

    void drawFrame(_cairo* canvas) const;
    void drawText(_cairo* canvas, const Rect& clip, std::size_t lineCount) const;

    std::vector<TextRun> _runs;
    /// What was last set, as text or as markup; none until then.
    std::optional<std::string> _source;
    TextFormat _defaultFormat = TextFormat::standard();
    std::optional<StyleSheet> _styleSheet;
    Size _box{100, 100};
    AutoSize _autoSize = AutoSize::None;
    std::optional<Rgb> _border;
    std::optional<Rgb> _background;
    bool _wordWrap = false;
    bool _multiline = false;
    bool _embedFonts = false;
    bool _selectable = true;

    Ref<TextEditor> _editor;
    std::optional<std::size_t> _caret;
    double _scroll = 0;

    mutable std::optional<TextLayout> _layout;
    RasterCache _raster;
};

}
