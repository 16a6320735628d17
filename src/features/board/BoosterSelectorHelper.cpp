/*
 * Builds, swaps and removes the frames and arrows of the booster being aimed. Setting a mode first
 * disposes the previous frames, then one of three builders makes a selector, a slightly larger
 * hover frame and the arrows, in coordinates whose origin is the first cell. The arrows are
 * children of the selector, so a builder must create it before adding them, and they go away with
 * it. The frames get no parent here; callers fetch them through the accessors.
 */
#include "features/board/BoosterSelectorHelper.h"

#include "features/board/Board.h"
#include "platform/core/Numbers.h"
#include "platform/display/Quad.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/FxParts.h"

#include <algorithm>
#include <utility>

namespace quarrow::inline features {

namespace {

constexpr Rgb ROW_COLOR = 0x35E300;
constexpr Rgb COLUMN_COLOR = 0xCB5CFF;
constexpr Rgb AREA_COLOR = 0xFFD800;
constexpr Rgb HOVER_COLOR = 0xFFFFFF;
// These numbers go into the arrows' image names, as in "arrow_booster_74_u"; they are not the Mode
// values.
constexpr int ROW_BOOSTER = 74;
constexpr int COLUMN_BOOSTER = 77;
constexpr int AREA_BOOSTER = 78;
// Indexed by Side, so the order must stay LEFT, RIGHT, UP, DOWN.
constexpr std::array SIDE_SUFFIXES{"_l", "_r", "_u", "_d"};
constexpr double BORDER = 5;
constexpr double STROKE = 3;
constexpr double BOB = 10;

// The four bars lie inside the box, so a thicker outline does not enlarge the frame.
void addOutline(Sprite& frame, const Rect& box, double thickness, Rgb color) {
    frame.addChild(make<Quad>(box.width, thickness, color))->setPosition(box.topLeft());
    frame.addChild(make<Quad>(box.width, thickness, color))->setPosition(box.x, box.bottom() - thickness);
    frame.addChild(make<Quad>(thickness, box.height, color))->setPosition(box.topLeft());
    frame.addChild(make<Quad>(thickness, box.height, color))->setPosition(box.right() - thickness, box.y);
}

/// All but the hover frame have a black border.
Ref<Sprite> createFrame(const Rect& place, Rgb color) {
    auto frame = make<Sprite>();
    const Rect box{0, 0, place.width, place.height};
    if (color != HOVER_COLOR) {
        addOutline(*frame, box, BORDER, 0);
    }
    // Inset by 1, the stroke of 3 leaves one black pixel on either side of it within the border of
    // 5.
    addOutline(*frame, box.inflated(-1, -1), STROKE, color);
    frame->setPosition(place.topLeft());
    return frame;
}

}

void BoosterSelectorHelper::setBoosterSelectorMode(int type, Point diff, const Grid& grid) {
    closeBoosterSelectorMode();
    _currentActionSelectorMode = type;
    // Any type other than ROW and COLUMN ends up as an area.
    if (type == ROW) {
        buildRow(diff, grid);
    } else if (type == COLUMN) {
        buildColumn(diff, grid);
    } else {
        buildArea(diff, grid);
    }
}

void BoosterSelectorHelper::buildRow(Point diff, const Grid& grid) {
    const Board& board = *_board;
    // The frame starts diff.x left of the cells, so it takes in the row's clues as well.
    const double length = board.boardWidth() + diff.x + BORDER;
    const double pitch = board.blocHeight();
    // With a pitch of 30 the selector spans -2 to 33 and the hover frame -3 to 34, one pixel
    // further at the top and bottom.
    _actionSelector = createFrame({-diff.x, -2, length, pitch + BORDER}, ROW_COLOR);
    _actionHoverSelector = createFrame({-diff.x, -3, length, pitch + BORDER + 2}, HOVER_COLOR);
    // Centres the arrow on the frame's left end, since arrow positions are relative to the
    // selector.
    const auto across = [](Size arrow) { return -arrow.width / 2; };
    // The selector starts on the first row, so there is nothing above to move to; the down arrow
    // needs a second row.
    addArrow(UP, ROW_BOOSTER, pitch, across, false);
    addArrow(DOWN, ROW_BOOSTER, pitch, across, grid.height() > 1);
}

void BoosterSelectorHelper::buildColumn(Point diff, const Grid& grid) {
    const double length = _board->boardHeight() + diff.y + BORDER;
    const double pitch = _board->blocWidth();
    _actionSelector = createFrame({-2, -diff.y, pitch + BORDER, length}, COLUMN_COLOR);
    _actionHoverSelector = createFrame({-3, -diff.y, pitch + BORDER + 2, length}, HOVER_COLOR);
    const auto across = [](Size) { return 2.0; };
    addArrow(LEFT, COLUMN_BOOSTER, pitch, across, false);
    addArrow(RIGHT, COLUMN_BOOSTER, pitch, across, grid.width() > 1);
}

void BoosterSelectorHelper::buildArea(Point diff, const Grid& grid) {
    // A grid narrower or lower than the full area limits it: 3 columns give an area 3 cells wide.
    actionSelectionBlocWidth = std::min(grid.width(), ACTION_SELECTION_BLOC_SIZE);
    actionSelectionBlocHeight = std::min(grid.height(), ACTION_SELECTION_BLOC_SIZE);
    const double width = actionSelectionBlocWidth * _board->blocWidth();
    const double height = actionSelectionBlocHeight * _board->blocHeight();
    // Each strip stops at the edge of the cells, where the selector takes over.
    _actionSelectorParts = {createFrame({-3, -diff.y, width + BORDER, diff.y}, AREA_COLOR),
                            createFrame({-diff.x, -3, diff.x, height + BORDER}, AREA_COLOR)};
    _actionSelector = createFrame({-2, -2, width + BORDER, height + BORDER}, AREA_COLOR);
    _actionHoverSelector = createFrame({-3, -3, width + BORDER + 2, height + BORDER + 2}, HOVER_COLOR);
    // The 2 makes up for the selector starting at -2, so the arrow is centred on the cells: 120
    // high with an arrow of 20 gives 52.
    const auto middleY = [height](Size arrow) { return (height - arrow.height) / 2 + 2; };
    const auto middleX = [width](Size arrow) { return (width - arrow.width) / 2 + 2; };
    addArrow(LEFT, AREA_BOOSTER, width, middleY, false);
    addArrow(RIGHT, AREA_BOOSTER, width, middleY, grid.width() > 1);
    addArrow(UP, AREA_BOOSTER, height, middleX, false);
    addArrow(DOWN, AREA_BOOSTER, height, middleX, grid.height() > 1);
}

void BoosterSelectorHelper::addArrow(Side side, int boosterId, double inside, const std::function<double(Size)>& across,
                                     bool shown) {
    const auto arrow = _actionSelector->addChild(
        FxParts::image("arrow_booster_" + std::to_string(boosterId) + SIDE_SUFFIXES.at(side)));
    const bool sideways = side == LEFT || side == RIGHT;
    const bool before = side == LEFT || side == UP;
    const double extent = sideways ? arrow->width() : arrow->height();
    // Both sides leave a gap of 0.3 of the arrow. With an extent of 20 and an inside of 120, the
    // arrow starts at -26 or at 120 + 6 + 5 = 131.
    const double along = before ? toInt32(-extent * 1.3) : inside + toInt32(extent * 0.3) + BORDER;
    const double other = toInt32(across(arrow->bounds().size()));
    arrow->setPosition(sideways ? Point{along, other} : Point{other, along});
    // A hidden arrow is still built and stored, so it can be shown later without rebuilding the
    // frame.
    arrow->setVisible(shown);
    bob(arrow, side);
    _selectorArrows.at(side) = arrow;
}

void BoosterSelectorHelper::bob(const Ref<DisplayObject>& arrow, Side side) {
    const bool sideways = side == LEFT || side == RIGHT;
    const bool before = side == LEFT || side == UP;
    // The movement is relative to the arrow's place, so addArrow() positions it first.
    tween(arrow)
        .by(sideways ? prop::x : prop::y, before ? -BOB : BOB)
        .over(ARROWS_SPEED)
        .ease(Ease::Linear)
        .yoyo()
        .forever();
}

void BoosterSelectorHelper::unsetBoosterSelectorMode() {
    _currentActionSelectorMode = NONE;
    closeBoosterSelectorMode();
}

void BoosterSelectorHelper::closeBoosterSelectorMode() {
    auto frames = std::exchange(_actionSelectorParts, {});
    frames.insert(frames.end(), {_actionSelector, _actionHoverSelector});
    for (const Ref<Sprite>& frame : frames) {
        // Both selectors are empty until a mode has been set.
        if (frame) {
            frame->removeAndDispose();
        }
    }
    // The arrows went with their selector; this drops the remaining references to them.
    _selectorArrows = {};
}

void BoosterSelectorHelper::clear() {
    unsetBoosterSelectorMode();
    // Reset only after closing, which needs these references to dispose the frames.
    _actionSelector.reset();
    _actionHoverSelector.reset();
}

}
