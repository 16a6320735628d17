#pragma once

#include "platform/core/Geometry.h"
#include "platform/text/Markup.h"

#include <memory>

struct _cairo;
struct _PangoLayout;

namespace quarrow::inline platform {

/// Runs of outline text broken into lines and measured. Positions count from the top left corner of the text's room;
/// offsets are in bytes.
class TextLayout {
public:
    struct Line {
        /// The line's text, with the break or the blank that ends it.
        std::size_t offset = 0;
        std::size_t length = 0;
        double y = 0;
        /// What its letters take, and how far from the line's origin they start: blanks at its ends take no room.
        double width = 0;
        double lead = 0;
        double ascent = 0;
        double descent = 0;
        double leading = 0;
        TextAlign align = TextAlign::Left;
        Rect ink;

        /// Where the line starts in a room of that width.
        double x(double roomWidth) const;
        double height() const { return ascent + descent + leading; }
    };

    /// `blank` gives its height to a text without runs. Lines wrap between words, and within a word that is too long.
    TextLayout(const std::vector<TextRun>& runs, const TextFormat& blank, std::optional<double> wrapWidth);

    /// Never empty.
    const std::vector<Line>& lines() const { return _lines; }
    double width() const;
    /// Leading counts between the lines, and below a line that stands alone.
    double height() const;

    /// Where the caret stands before the character at an offset, as a rectangle without width.
    Rect caretAt(std::size_t offset, double roomWidth) const;
    /// The caret position nearest to a point.
    std::size_t offsetAt(Point point, double roomWidth) const;

    /// The lines whose baseline lies within that height, and always the first.
    std::size_t visibleLines(double roomHeight) const;
    /// What the first lines cover when they are drawn.
    Rect inkBounds(std::size_t lineCount, double roomWidth) const;
    void draw(_cairo* canvas, std::size_t lineCount, double roomWidth) const;

private:
    void measureLines(const std::vector<TextRun>& runs, const TextFormat& blank, std::size_t textLength,
                      const std::vector<double>& widening);
    /// The largest widening of the lines that run past the wrap width; 0 when none does.
    double overflowingWidening(double wrapWidth, const std::vector<double>& widening) const;

    std::shared_ptr<_PangoLayout> _layout;
    std::vector<Line> _lines;
};

}
