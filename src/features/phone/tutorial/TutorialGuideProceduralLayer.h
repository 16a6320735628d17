#pragma once

#include "features/tutorial/lessons/TutorialGuide.h"
#include "platform/display/Image.h"

#include <vector>

namespace quarrow::inline features {

/// A guide of the phone's tutorial drawn from rectangles of cells: white frames around them, and strips over the clues
/// of their rows and columns. Its picture is its only child, so the guide releases it with itself.
class TutorialGuideProceduralLayer : public TutorialGuideLayer {
public:
    const Ref<Image>& image() const { return _image; }

protected:
    friend Maker;
    /// Rectangles are in cells: (column, row, width, height).
    TutorialGuideProceduralLayer(std::vector<Rect> rowRects, std::vector<Rect> columnRects, std::optional<Cells> start,
                                 std::optional<Cells> end, std::optional<std::string> message);
    void construct() override;

    Ref<Image> _image;
    std::vector<Rect> _rowRects;
    std::vector<Rect> _columnRects;
};

/// Which lines an auto-drawn guide leads through, and when it shows and ends.
struct AutoGuide {
    std::vector<int> rows;
    std::vector<int> columns;
    std::optional<Cells> start;
    std::optional<Cells> end;
    std::optional<std::string> message;
    bool showRects = true;
    bool showArrows = true;
};

/// A guide drawn from the grid's solution: each run of the chosen lines framed and tied to its clue by an arrow, and
/// the lines that the start cells already solve marked with a check and crosses on their empty cells.
class TutorialGuideAutoProceduralLayer final : public TutorialGuideProceduralLayer {
public:
    /// The orange of a solved line's marks, and the blue of the arrows.
    static constexpr Rgb SOLVED_COLOR = 0xFF9C00;
    static constexpr Rgb ARROW_COLOR = 0x0E4665;

    const Ref<Sprite>& arrows() const { return _arrows; }
    /// How many arrows were drawn, and how many lines were drawn as solved.
    int arrowCount() const { return _arrowCount; }
    int solvedLines() const { return _solvedLines; }

protected:
    friend Maker;
    explicit TutorialGuideAutoProceduralLayer(AutoGuide guide);
    void construct() override;

private:
    AutoGuide _guide;
    Ref<Sprite> _arrows = make<Sprite>();
    int _arrowCount = 0;
    int _solvedLines = 0;
};

/// An entry of the guide table for an auto-drawn guide; it is never a mistake guide.
TutorialGuideLayerDefinition TutorialGuideAutoProceduralLayerDefinition(const AutoGuide& guide);

}
