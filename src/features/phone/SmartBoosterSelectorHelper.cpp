/*
 * Builds the frames, clue strips and arrows used for aiming a booster. setBoosterSelectorMode()
 * closes the former selector, starts an empty one and lets one of three frame methods fill it.
 * Frames go through drawSelectorRectsWithQuads(), which paints them into one render texture and
 * stores the place of the board's origin as the image's pivot. That pivot lets the image sit at
 * the board's origin, and lets a later call draw into the same image in the same coordinates.
 */
#include "features/phone/SmartBoosterSelectorHelper.h"

#include "features/board/Board.h"
#include "platform/core/Numbers.h"
#include "platform/display/Quad.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/FxParts.h"

#include <algorithm>
#include <array>
#include <set>

namespace quarrow::inline features {
namespace {

constexpr Rgb ROW_COLOR = 0x35E300;
constexpr Rgb ROW_END = 0xA9FE62;
constexpr Rgb COLUMN_COLOR = 0xCB5CFF;
constexpr Rgb COLUMN_END = 0xF2C2FE;
constexpr Rgb AREA_COLOR = 0xFFD800;
constexpr Rgb AREA_END = 0xF4FD4C;
constexpr int ROW_BOOSTER = 74;
constexpr int COLUMN_BOOSTER = 77;
constexpr int AREA_BOOSTER = 78;
// Indexed by Side, so the order must follow the values of that enum.
constexpr std::array SIDE_SUFFIXES{"_l", "_r", "_u", "_d"};

/// The frame and its margin, around a rectangle's cells.
constexpr double AREA_MARGIN = SmartBoosterSelectorHelper::THICKNESS + 2;
constexpr double INNER_BORDER = 5;
constexpr double END_BAR = 7;
constexpr double WHITE_STRIP_ALPHA = 0.75;
/// The selector stands this far before its first cell, as the board's aiming expects.
constexpr double SELECTOR_INSET = 2;
// Moves an area's strips sideways from the cells they light up; their length is not affected.
constexpr double PART_INSET = 3;
constexpr double ARROW_GAP = 6;

Ref<Quad> bar(Sprite& holder, const Rect& box, Rgb color) {
    auto quad = holder.addChild(make<Quad>(box.width, box.height, color));
    quad->setPosition(box.topLeft());
    return quad;
}

/// A strip fades in along its length, and ends in a bar of the end colour.
Ref<Sprite> strip(const Rect& box, Rgb color, Rgb endColor, bool across) {
    auto holder = make<Sprite>();
    const double length = across ? box.width : box.height;
    // A strip 100 long fades over 93 and ends in a bar of 7. One of 5 has no fade, and its bar
    // takes the whole 5.
    const double fade = std::max(0.0, length - END_BAR);
    const double opaque = color == SmartBoosterSelectorHelper::WHITE ? WHITE_STRIP_ALPHA : 1;
    const Ref<Quad> gradient = bar(*holder, across ? Rect{0, 0, fade, box.height} : Rect{0, 0, box.width, fade}, color);
    // Corners: top left, top right, bottom left, bottom right.
    for (std::size_t corner = 0; corner < 4; ++corner) {
        // The far end is the right for a row strip, corners 1 and 3, and the bottom for a column
        // strip, corners 2 and 3.
        const bool far = across ? corner % 2 == 1 : corner >= 2;
        gradient->setVertexAlpha(corner, far ? opaque : 0);
    }
    bar(*holder, across ? Rect{fade, 0, length - fade, box.height} : Rect{0, fade, box.width, length - fade}, endColor);
    holder->setPosition(box.topLeft());
    return holder;
}

/// The cells that the rectangles cover together; none without a rectangle.
std::optional<Rect> coveredCells(const std::vector<Rect>& rectangles) {
    std::optional<Rect> cells;
    for (const Rect& rectangle : rectangles) {
        // The first rectangle is taken as it is; starting from an empty one at the origin could
        // stretch the union to cell 0, 0.
        cells = cells ? cells->united(rectangle) : rectangle;
    }
    return cells;
}

Ref<RenderTexture> drawInto(Ref<RenderTexture> texture, const Rect& box, const Ref<Sprite>& drawing) {
    if (!texture) {
        // The drawing keeps its own position inside the texture, so the size reaches to the box's
        // far edges: a box 80 by 40 at y 40 needs 80 by 80. The floor of 1 keeps an empty box from
        // asking for a texture without size.
        texture = make<RenderTexture>(std::max(1.0, box.right()), std::max(1.0, box.bottom()));
    }
    texture->draw(*drawing);
    return texture;
}

}

double SmartBoosterSelectorHelper::cellWidth() const {
    return _board->blocWidth();
}

double SmartBoosterSelectorHelper::cellHeight() const {
    return _board->blocHeight();
}

// Drawing

Ref<RenderTexture> SmartBoosterSelectorHelper::drawSelectorModeTexture(Ref<RenderTexture> texture, double width,
                                                                       double height, Rgb color, bool innerBorder,
                                                                       Point offset, double thickness) {
    if (!texture) {
        texture = make<RenderTexture>(width + offset.x, height + offset.y);
    }
    const auto frame = make<Sprite>();
    const double t = thickness;
    const auto [x0, y0] = offset;
    if (innerBorder) {
        // The black bars lie inside the box and the coloured ones below lie outside it, so the two
        // do not cover each other along the sides.
        bar(*frame, {x0, y0, width, INNER_BORDER}, 0);
        bar(*frame, {x0, y0 + height - INNER_BORDER, width, INNER_BORDER}, 0);
        bar(*frame, {x0, y0, INNER_BORDER, height}, 0);
        bar(*frame, {x0 + width - INNER_BORDER, y0, INNER_BORDER, height}, 0);
    }
    // Each bar runs half a thickness past the box at both ends. At thickness 6 that leaves a notch
    // of 3 by 3 at each outer corner, which the turned squares partly fill.
    bar(*frame, {x0 - t / 2, y0 - t, width + t, t}, color);
    bar(*frame, {x0 - t / 2, y0 + height, width + t, t}, color);
    bar(*frame, {x0 - t, y0 - t / 2, t, height + t}, color);
    bar(*frame, {x0 + width, y0 - t / 2, t, height + t}, color);
    // The corners are squares turned on their points, which round the frame off.
    const double side = t * 0.7071067811865476;
    for (const Point corner :
         {Point{x0 - t / 2 - 1, y0 - t / 2 - 1}, Point{x0 - t / 2 - 1, y0 + height + t / 2 - 1},
          Point{x0 + width + t / 2 - 1, y0 + height + t / 2 - 1}, Point{x0 + width + t / 2 - 1, y0 - t / 2 - 2}}) {
        const Ref<Quad> square = bar(*frame, {0, 0, side, side}, color);
        // The pivot puts the square's centre on the corner point and makes it turn in place. A
        // side of t / √2 gives a diagonal of t, so at thickness 6 the square reaches 3 from its
        // centre each way.
        square->setPivot(side / 2, side / 2);
        square->setRotation(Angle::fromDegrees(45));
        square->setPosition(corner);
    }
    texture->draw(*frame);
    return texture;
}

Ref<Sprite> SmartBoosterSelectorHelper::selectorHintsRow(const Rect& box, Rgb color, Rgb endColor) {
    return strip(box, color, endColor, true);
}

Ref<Sprite> SmartBoosterSelectorHelper::selectorHintsColumn(const Rect& box, Rgb color, Rgb endColor) {
    return strip(box, color, endColor, false);
}

Ref<RenderTexture> SmartBoosterSelectorHelper::drawSelectorHintsRow(Ref<RenderTexture> texture, const Rect& box,
                                                                    Rgb color, Rgb endColor) {
    return drawInto(std::move(texture), box, selectorHintsRow(box, color, endColor));
}

Ref<RenderTexture> SmartBoosterSelectorHelper::drawSelectorHintsColumn(Ref<RenderTexture> texture, const Rect& box,
                                                                       Rgb color, Rgb endColor) {
    return drawInto(std::move(texture), box, selectorHintsColumn(box, color, endColor));
}

Ref<Image> SmartBoosterSelectorHelper::drawSelectorRectsWithQuads(std::optional<Point> offset,
                                                                  const std::vector<Rect>& rectangles, bool rowStrips,
                                                                  bool columnStrips, Rgb frameColor, Rgb endColor,
                                                                  std::optional<Rect> bounds,
                                                                  const Ref<Image>& target) {
    const double cw = cellWidth();
    const double ch = cellHeight();
    // Bounds are in cells, like the rectangles. Given bounds set the texture's extent whatever the
    // rectangles cover, which leaves room to draw others into the image later.
    const std::optional<Rect> cells = bounds ? bounds : coveredCells(rectangles);
    const Rect area = (cells ? Rect{cells->x * cw, cells->y * ch, cells->width * cw, cells->height * ch} : Rect{})
                          .inflated(AREA_MARGIN, AREA_MARGIN);
    // The origin is the texture's top left corner in board units. Strips need the room before the
    // board, so an offset of 100 puts it at -100. Without bounds, an axis that has no strips
    // starts at the frames instead, which keeps the texture small.
    Point origin = offset ? Point{-offset->x, -offset->y} : Point{};
    if (!bounds) {
        if (!rowStrips) {
            origin.x = area.x;
        }
        if (!columnStrips) {
            origin.y = area.y;
        }
    }
    if (target) {
        // A target was laid out by an earlier call, and its pivot records that origin. It
        // overrides the offset, so new frames line up with the existing ones.
        origin = {-target->pivotX(), -target->pivotY()};
    }
    Ref<RenderTexture> texture = target ? target->texture().as<RenderTexture>() : nullptr;
    if (!texture) {
        // With cells of 40 and no strips or offset, a rectangle at column 2, row 1, 3 wide and 1
        // high, covers 80, 40 to 200, 80. The margin of 8 makes the origin 72, 32 and the texture
        // 136 by 56.
        texture = make<RenderTexture>(std::max(1.0, area.right() - origin.x), std::max(1.0, area.bottom() - origin.y));
    }
    // Sets keep a line shared by several rectangles to one strip; painting a half-transparent
    // strip twice would make it denser.
    std::set<int> rows;
    std::set<int> columns;
    for (const Rect& rectangle : rectangles) {
        // The box is one unit larger than the cells on every side, and the frame lies outside
        // that. This uses 7 of the margin of 8.
        drawSelectorModeTexture(texture, rectangle.width * cw + 2, rectangle.height * ch + 2, frameColor, false,
                                {rectangle.x * cw - origin.x - 1, rectangle.y * ch - origin.y - 1}, THICKNESS);
        for (int row = int(rectangle.y); rowStrips && row < int(rectangle.bottom()); ++row) {
            rows.insert(row);
        }
        for (int column = int(rectangle.x); columnStrips && column < int(rectangle.right()); ++column) {
            columns.insert(column);
        }
    }
    for (const int row : rows) {
        // The strip runs from the texture's left edge to the board's, so its length is the
        // offset's x and its solid end meets the first cell.
        drawSelectorHintsRow(texture, {0, row * ch - origin.y, -origin.x, ch}, frameColor, endColor);
    }
    for (const int column : columns) {
        drawSelectorHintsColumn(texture, {column * cw - origin.x, 0, cw, -origin.y}, frameColor, endColor);
    }
    Ref<Image> image = target ? target : make<Image>(texture);
    // Undoes the shift to texture coordinates: the pivot is the spot in the texture where the
    // board's origin lies.
    image->setPivot(-origin.x, -origin.y);
    return image;
}

Ref<Image> SmartBoosterSelectorHelper::drawSelectorWithQuadsImage(Point offset, int width, int height, Rgb frameColor,
                                                                  Rgb endColor) {
    return drawSelectorRectsWithQuads(offset, {Rect{0, 0, double(width), double(height)}}, offset.x != 0, offset.y != 0,
                                      frameColor, endColor);
}

Ref<RenderTexture> SmartBoosterSelectorHelper::drawSelectorWithQuads(Point offset, int width, int height,
                                                                     Rgb frameColor, Rgb endColor) {
    // The pivot is lost with the image, so the caller must place the texture. The first cell lies
    // at the offset, or at AREA_MARGIN on an axis whose offset is 0.
    return drawSelectorWithQuadsImage(offset, width, height, frameColor, endColor)->texture().as<RenderTexture>();
}

// The modes

Ref<Sprite> SmartBoosterSelectorHelper::startSelector() {
    _actionSelector = make<Sprite>();
    _actionSelector->setPosition(-SELECTOR_INSET, -SELECTOR_INSET);
    // There is no hover frame: the board's aiming moves an empty one.
    _actionHoverSelector = make<Sprite>();
    auto inside = _actionSelector->addChild(make<Sprite>());
    // Cancels the selector's own inset, so 0, 0 inside is the corner of the first cell while the
    // selector is at its starting place.
    inside->setPosition(SELECTOR_INSET, SELECTOR_INSET);
    return inside;
}

void SmartBoosterSelectorHelper::addArrow(const Ref<Sprite>& inside, Side side, int boosterId, Point at, bool shown) {
    const auto arrow =
        inside->addChild(FxParts::image("arrow_booster_" + std::to_string(boosterId) + SIDE_SUFFIXES.at(side)));
    arrow->setPosition(at);
    arrow->setVisible(shown);
    bob(arrow, side);
    _selectorArrows.at(side) = arrow;
}

namespace {

Size arrowSize(std::string_view name) {
    // Builds an image only to measure it; the image is not added to any parent.
    return FxParts::image(name)->bounds().size();
}

}

void SmartBoosterSelectorHelper::setBoosterSelectorMode(int type, Point diff, const Grid& grid) {
    // Must come first: the calls below replace the selector members, which still hold the former
    // selector.
    closeBoosterSelectorMode();
    _currentActionSelectorMode = type;
    const Ref<Sprite> inside = startSelector();
    if (type == ROW) {
        frameRow(inside, diff, grid);
    } else if (type == COLUMN) {
        frameColumn(inside, diff, grid);
    } else {
        frameArea(inside, diff, grid);
    }
}

void SmartBoosterSelectorHelper::frameRow(const Ref<Sprite>& inside, Point diff, const Grid& grid) {
    // The zero y leaves out column strips, so only the row's own clues light up.
    inside->addChild(drawSelectorWithQuadsImage({diff.x, 0}, _board->nbColumns(), 1, ROW_COLOR, ROW_END));
    const Size up = arrowSize("arrow_booster_74_u");
    const Size down = arrowSize("arrow_booster_74_d");
    // Read after the frame is added and before the arrows, which would otherwise count in the
    // width they are centred on.
    const double right = inside->bounds().right();
    // Both arrows stand 0.3 of their height plus 6 off the row. An arrow 20 high goes to y -32 and
    // ends at -12; with cells of 40 the lower one starts at 52, also 12 away. The aim starts on
    // the first row, so the upper arrow is hidden, and the lower one needs a second row.
    addArrow(inside, UP, ROW_BOOSTER, {double(toInt32((right - up.width) / 2)), toInt32(-up.height * 1.3) - ARROW_GAP},
             false);
    addArrow(inside, DOWN, ROW_BOOSTER,
             {double(toInt32((right - down.width) / 2)), toInt32(down.height * 0.3) + cellHeight() + ARROW_GAP},
             grid.height() > 1);
}

void SmartBoosterSelectorHelper::frameColumn(const Ref<Sprite>& inside, Point diff, const Grid& grid) {
    inside->addChild(drawSelectorWithQuadsImage({0, diff.y}, 1, _board->nbRows(), COLUMN_COLOR, COLUMN_END));
    const Size left = arrowSize("arrow_booster_77_l");
    const Size right = arrowSize("arrow_booster_77_r");
    const double bottom = inside->bounds().bottom();
    // The row's arrow layout turned on its side: the left arrow starts hidden, and the right one
    // shows when there is a second column to move to.
    addArrow(inside, LEFT, COLUMN_BOOSTER,
             {toInt32(-left.width * 1.3) - ARROW_GAP, double(toInt32((bottom - left.height) / 2))}, false);
    addArrow(inside, RIGHT, COLUMN_BOOSTER,
             {toInt32(right.width * 0.3) + cellWidth() + ARROW_GAP, double(toInt32((bottom - right.height) / 2))},
             grid.width() > 1);
}

void SmartBoosterSelectorHelper::frameArea(const Ref<Sprite>& inside, Point diff, const Grid& grid) {
    // A grid with a single row or column shrinks the block, so the frame does not reach past the
    // board.
    actionSelectionBlocWidth = std::min(grid.width(), ACTION_SELECTION_BLOC_SIZE);
    actionSelectionBlocHeight = std::min(grid.height(), ACTION_SELECTION_BLOC_SIZE);
    const double width = actionSelectionBlocWidth * cellWidth();
    const double height = actionSelectionBlocHeight * cellHeight();
    const auto column = selectorHintsColumn({0, 0, width, diff.y}, AREA_COLOR, AREA_END);
    column->setPosition(-PART_INSET, -diff.y);
    const auto row = selectorHintsRow({0, 0, diff.x, height}, AREA_COLOR, AREA_END);
    row->setPosition(-diff.x, -PART_INSET);
    // These strips stay separate sprites, held here and not added to the selector, so the frame
    // below is drawn without strips.
    _actionSelectorParts = {column, row};
    inside->addChild(drawSelectorRectsWithQuads(
        std::nullopt, {Rect{0, 0, double(actionSelectionBlocWidth), double(actionSelectionBlocHeight)}}, false, false,
        AREA_COLOR, AREA_END));
    for (const Side side : {LEFT, RIGHT}) {
        const Size arrow = arrowSize(std::string("arrow_booster_78") + SIDE_SUFFIXES.at(side));
        const double x =
            side == LEFT ? toInt32(-arrow.width * 1.3) - ARROW_GAP : width + toInt32(arrow.width * 0.3) + ARROW_GAP;
        // Centred on the cells themselves, not on the frame's bounds: two cells of 40 and an arrow
        // 20 high give y 30.
        addArrow(inside, side, AREA_BOOSTER, {x, double(toInt32(height / 2 - arrow.height / 2))},
                 side == RIGHT && grid.width() > 1);
    }
    for (const Side side : {UP, DOWN}) {
        const Size arrow = arrowSize(std::string("arrow_booster_78") + SIDE_SUFFIXES.at(side));
        const double y =
            side == UP ? toInt32(-arrow.height * 1.3) - ARROW_GAP : height + toInt32(arrow.height * 0.3) + ARROW_GAP;
        addArrow(inside, side, AREA_BOOSTER, {double(toInt32(width / 2 - arrow.width / 2)), y},
                 side == DOWN && grid.height() > 1);
    }
}

}
