/*
 * Shows the run counter beside a cell and works out the rectangle of the run. Both take their
 * place from the board's cell positions, so they are in board coordinates.
 */
#include "features/board/BubbleTip.h"

#include "features/board/Board.h"
#include "platform/display/Filters.h"
#include "platform/tween/AnimationClock.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/FxParts.h"
#include "ui/resources/Text.h"

#include <algorithm>
#include <cmath>

namespace quarrow::inline features {

namespace {

constexpr double FADE_SECONDS = 0.3;
constexpr Rect COUNT_BOX{-2, 0, 36, 36};

}

void BubbleTip::construct() {
    Sprite::construct();
    _frame = addChild(FxParts::image("frame_square_counter"));
    // Puts the frame's bottom right corner on the origin, so the counter sits above and left of
    // the cell's corner.
    _frame->setPosition(-_frame->width(), -_frame->height());
    setTouchable(false);
    setAlpha(0);
    setVisible(false);
}

void BubbleTip::select(Point cell, int value) {
    // A count already on show stays as it was.
    if (value == 0) {
        return;
    }
    removeChild(_count);
    _count = addChild(
        Text::create("tms_normal_17", COUNT_BOX.movedBy(_frame->position()), std::to_string(value), {.color = 0}));
    // The text is created black, so the inversion turns it white.
    _count->setFilter(make<ColorMatrixFilter>(ColorMatrix::inversion()));
    setPosition(_board->getPositionAtBlocCoords(cell));
    setVisible(true);
    if (const auto holder = parent()) {
        holder->setChildIndex(this, holder->numChildren());
    }
    AnimationClock::main().tween(this).to(prop::alpha, 1).over(FADE_SECONDS);
}

void BubbleTip::unselect() {
    AnimationClock::main().tween(this).to(prop::alpha, 0).over(FADE_SECONDS).onComplete({this, [this] {
                                                                                             // Hidden only once the fade is over, or it would
                                                                                             // vanish at once.
                                                                                             setVisible(false);
                                                                                         }});
}

void Selection::select(Point a, Point b) {
    const Board& board = *_board;
    const Point one = board.getPositionAtBlocCoords(a);
    const Point other = board.getPositionAtBlocCoords(b);
    // The cells may come in either order. Positions are corners, hence one more cell: 0 and 60
    // with cells of 30 give a width of 90.
    _rect = {std::min(one.x, other.x), std::min(one.y, other.y), std::abs(one.x - other.x) + board.blocWidth(),
             std::abs(one.y - other.y) + board.blocHeight()};
    _visible = true;
}

}
