#pragma once

#include "features/board/BoosterSelectorHelper.h"
#include "platform/display/Image.h"
#include "platform/display/RenderTexture.h"

#include <optional>
#include <vector>

namespace quarrow::inline features {

/// The phone's frames for aiming a row, column or area booster: thick coloured frames with cut corners, and strips
/// that light up the clues of the lines they hold. The tutorial's guides draw their rectangles with it too.
class SmartBoosterSelectorHelper final : public BoosterSelectorHelper {
public:
    static constexpr int ACTION_SELECTION_BLOC_SIZE = 2;
    static constexpr double THICKNESS = 6;
    static constexpr Rgb WHITE = 0xFFFFFF;

    explicit SmartBoosterSelectorHelper(const Weak<Board>& board) : BoosterSelectorHelper(board) {}

    void setBoosterSelectorMode(int type, Point diff, const Grid& grid) override;

    /// One rectangle of that many cells at the board's origin, with row strips when the offset's x is not 0 and column
    /// strips when its y is not.
    Ref<RenderTexture> drawSelectorWithQuads(Point offset, int width, int height, Rgb frameColor, Rgb endColor = WHITE);
    Ref<Image> drawSelectorWithQuadsImage(Point offset, int width, int height, Rgb frameColor, Rgb endColor = WHITE);
    /// Frames rectangles of cells, and lights up the clues of their lines. The image, placed at the board's origin,
    /// puts every frame on its cells; drawn into the target when one is given.
    Ref<Image> drawSelectorRectsWithQuads(std::optional<Point> offset, const std::vector<Rect>& rectangles,
                                          bool rowStrips, bool columnStrips, Rgb frameColor, Rgb endColor = WHITE,
                                          std::optional<Rect> bounds = std::nullopt,
                                          const Ref<Image>& target = nullptr);

    /// A frame of thickness t outside the box of W by H at the offset; with the inner border, black bars along its
    /// inside.
    Ref<RenderTexture> drawSelectorModeTexture(Ref<RenderTexture> texture, double width, double height, Rgb color,
                                               bool innerBorder = true, Point offset = {}, double thickness = 3);

protected:
    /// A strip over a row's clues: fading in from the left, ending in a bar of the end colour.
    Ref<RenderTexture> drawSelectorHintsRow(Ref<RenderTexture> texture, const Rect& strip, Rgb color, Rgb endColor);
    /// A strip over a column's clues: fading in from the top, ending in a bar of the end colour.
    Ref<RenderTexture> drawSelectorHintsColumn(Ref<RenderTexture> texture, const Rect& strip, Rgb color, Rgb endColor);
    static Ref<Sprite> selectorHintsRow(const Rect& strip, Rgb color, Rgb endColor);
    static Ref<Sprite> selectorHintsColumn(const Rect& strip, Rgb color, Rgb endColor);

private:
    double cellWidth() const;
    double cellHeight() const;
    /// Starts the selector, whose inside begins where its first cell does.
    Ref<Sprite> startSelector();
    /// The frame of the aimed line or area and its arrows, inside the selector.
    void frameRow(const Ref<Sprite>& inside, Point diff, const Grid& grid);
    void frameColumn(const Ref<Sprite>& inside, Point diff, const Grid& grid);
    void frameArea(const Ref<Sprite>& inside, Point diff, const Grid& grid);
    void addArrow(const Ref<Sprite>& inside, Side side, int boosterId, Point at, bool shown);
};

}
