/*
 * Lays out the phone's grid block: a frame of eight images around a stretched centre, the board,
 * the heart and the lines between clues. Everything is built once in construct(), where each step
 * measures what the one before has placed: the heart limits the board's position, and the board's
 * bounds size the frame. Afterwards the board can be exchanged for its solution, and a booster's
 * instruction shown or taken away.
 */
#include "features/phone/SmartGridView.h"
#include "features/phone/Discard.h"

#include "domain/tutorial/TutorialGate.h"
#include "features/board/effects/GridEffects.h"
#include "platform/core/Numbers.h"
#include "ui/resources/ResX.h"
#include "ui/resources/Text.h"

#include <algorithm>
#include <cmath>

namespace quarrow::inline features {
namespace {

constexpr std::array FRAME_PIECES{"icon_grid_up_l", "icon_grid_up_m",   "icon_grid_up_r",   "icon_grid_l",
                                  "icon_grid_r",    "icon_grid_down_l", "icon_grid_down_m", "icon_grid_down_r"};
// Indexes both FRAME_PIECES and _frame, so its order must stay that of the names above.
enum Piece { UP_L, UP_M, UP_R, LEFT, RIGHT, DOWN_L, DOWN_M, DOWN_R };

constexpr double GUTTER = 152;
/// The longer side of the board's picture.
constexpr double SNAPSHOT_SIZE = 400;
constexpr double GUTTER_MARGIN = 7;
constexpr Size SELECTOR_ROOM{510, 508};
constexpr Point LEAST_BOARD{164, 175};
constexpr double HEART_OVERLAP = 0.7;
constexpr double BOTTOM_MARGIN = 15;
constexpr double RIGHT_MARGIN = 6;
constexpr int SMALLEST_SIDE_WITH_GUTTERS = 5;
constexpr int HIDDEN_HEART_GRID = 652;
constexpr int FLAT_TOP_GRID = 3646;
constexpr double STAGE_WIDTH = 640;
constexpr int SMALL_CLASS = 5;
constexpr int SELECTOR_TEXT_SIZE = 28;

}

void SmartGridView::construct() {
    Sprite::construct();
    buildBackground();
    addChild(_gridBg);
    _board = addChild(make<SmartBoard>(currentSession));

    // One hidden set of clues is enough, but only on small grids: a 4 by 4 grid without row clues
    // gets no gutter, a 5 by 5 one keeps 152.
    const bool noClues = _board->hideHClues() || _board->hideVClues();
    const ReferenceGrid& solution = currentSession->refGrid();
    const double gutter =
        noClues && std::min(solution.width(), solution.height()) < SMALLEST_SIDE_WITH_GUTTERS ? 0 : GUTTER;
    // Measured before placeBoard moves the board, so the offsets below refer to its initial
    // position.
    const Rect b = _board->getBoundsWithoutBubbleTip(*this);
    // Centres the board in the room, but never closer than the gutter and its margin. With bounds
    // starting at 0 and 400 wide, (510 - 400) / 2 = 55 gives way to 152 + 7 = 159.
    _gamePosDiff = {std::max(gutter + GUTTER_MARGIN, (SELECTOR_ROOM.width - b.width) / 2 - b.x),
                    std::max(gutter + GUTTER_MARGIN, (SELECTOR_ROOM.height - b.height) / 2 - b.y)};

    // Has to come before placeBoard, which reads the heart's size. The heart goes into the classic
    // container while its gpuContent is a child of this view, added after the board and so drawn
    // over it.
    if (TutorialGate::instance().mistakes()) {
        _heart = _classicContainer->addChild(make<SmartHeartAnimator>());
        _heart->maxFill = currentSession->maxDps();
        _heart->setFillAmount(double(currentSession->dps()) / currentSession->maxDps());
        _heart->setVisible(gridId() != HIDDEN_HEART_GRID);
        addChild(_heart->gpuContent);
    }
    // The order matters: the frame is sized from the board's final bounds, and the clue lines are
    // set from its final position.
    placeBoard();
    sizeBackground();
    addClueLines();
}

void SmartGridView::buildBackground() {
    _gridBg->setAlpha(BG_ALPHA);
    // One pixel in size until sizeBackground stretches it.
    _centre = _gridBg->addChild(make<Quad>(1, 1, BG_COLOR));
    for (std::size_t piece = 0; piece < FRAME_PIECES.size(); ++piece) {
        _frame.at(piece) = _gridBg->addChild(createImage(FRAME_PIECES.at(piece)));
    }
}

// The solution takes the old board's depth, which can be asked for only while that board is still
// a child. From then on _board is the solution, so snapshots and booster texts use it. The clue
// lines belong to this view and stay.
void SmartGridView::showSolution() {
    const auto solution = make<SmartBoard>(currentSession, Board::MODE_SOLVER);
    solution->setPosition(_board->position());
    addChildAt(solution, childIndex(_board));
    solution->hideClues();
    _board->removeFromParent();
    _board = solution;
}

// The board stands at least at LEAST_BOARD and clear of most of the heart, which may overlap it by
// the remaining 30 percent of its size. A side without clues moves the board closer to the frame.
void SmartGridView::placeBoard() {
    Point least;
    if (_heart) {
        const DisplayObject& heart = *_heart->gpuContent;
        least = {heart.x() + HEART_OVERLAP * heart.width(), heart.y() + HEART_OVERLAP * heart.height()};
    }
    Point at{std::max(LEAST_BOARD.x, least.x), std::max(LEAST_BOARD.y, least.y)};
    const Size corner{_frame[UP_L]->width(), _frame[UP_L]->height()};
    if (_board->hideHClues()) {
        at.x += 2 * corner.width;
    }
    // With corners 20 high and a low heart limit, 175 + 2 * 20 = 215 becomes 215 / 2 + 10 - 3 =
    // 114.5, floored to 114. The flat-top grid starts from 20 instead and ends at 17. The heart's
    // limit is applied again because halving can go below it.
    if (_board->hideVClues()) {
        at.y = gridId() == FLAT_TOP_GRID ? corner.height : at.y + 2 * corner.height;
        at.y = std::floor(std::max(least.y, at.y / 2 + corner.height / 2 - 3));
    }
    // Second half of the horizontal step begun above: with a corner 20 wide, 164 + 40 = 204
    // becomes 102 + 10 = 112.
    if (_board->hideHClues()) {
        at.x = std::floor(std::max(least.x, at.x / 2 + corner.width / 2));
    }
    _board->setPosition(at);
}

// Corners keep their size while edges and centre stretch between them. The frame ends
// BOTTOM_MARGIN under the board: with a bottom at 600 and corners 20 high, the inner height is 575
// and 20 + 575 + 20 = 615.
void SmartGridView::sizeBackground() {
    const Rect board = _board->getBoundsWithoutBubbleTip(*this);
    const double innerHeight = board.bottom() + BOTTOM_MARGIN - _frame[UP_L]->height() - _frame[DOWN_L]->height();
    const double innerWidth = board.right() - _frame[UP_L]->width() - RIGHT_MARGIN;

    const double left = std::round(_frame[UP_L]->width());
    const double top = std::round(_frame[UP_L]->height());
    _frame[UP_L]->setPosition(0, 0);
    _frame[UP_M]->setPosition(left, 0);
    _frame[UP_M]->setWidth(innerWidth);
    _frame[UP_R]->setPosition(left + innerWidth, 0);
    _frame[LEFT]->setPosition(0, top);
    _frame[LEFT]->setHeight(innerHeight);
    // Aligned with the outer edge of the corner above, as the side piece may be narrower than the
    // corner. The bottom piece below is aligned in the same way.
    _frame[RIGHT]->setPosition(left + innerWidth + _frame[UP_R]->width() - _frame[RIGHT]->width(), top);
    _frame[RIGHT]->setHeight(innerHeight);
    const double bottom = top + innerHeight;
    _frame[DOWN_L]->setPosition(0, bottom);
    _frame[DOWN_M]->setPosition(left, bottom + _frame[DOWN_L]->height() - _frame[DOWN_M]->height());
    _frame[DOWN_M]->setWidth(innerWidth);
    _frame[DOWN_R]->setPosition(left + innerWidth, bottom);
    _centre->setPosition(left, top);
    _centre->setWidth(innerWidth);
    _centre->setHeight(innerHeight);
}

// Lines stand only between neighbours, hence from 1 to one less than the count. Before line i lie
// i cells and i - 1 gaps: with cells of 40 and gaps of 2, the first is at 40 and the second at 82.
// They end one pixel short of the board.
void SmartGridView::addClueLines() {
    const int cell = _board->getBlocSize();
    const int gap = _board->BORDER_1();
    if (!_board->hideVClues()) {
        for (int i = 1; i < _board->nbColumns(); ++i) {
            const auto line = addChild(createImage("icon_clues_lines_v"));
            line->setPosition(_board->x() + i * cell + (i - 1) * gap, _board->y() - line->height() - 1);
        }
    }
    if (!_board->hideHClues()) {
        for (int i = 1; i < _board->nbRows(); ++i) {
            const auto line = addChild(createImage("icon_clues_lines_h"));
            line->setPosition(_board->x() - line->width() - 1, _board->y() + i * cell + (i - 1) * gap);
        }
    }
}

Ref<Image> SmartGridView::createGridSnaphot() {
    return GridEffects::snapshot(_board, SNAPSHOT_SIZE);
}

// An empty text returns before anything is removed, so it leaves the current instruction standing;
// unsetBoosterSelectorText is what clears it.
void SmartGridView::setBoosterSelectorText(const std::string& text) {
    if (text.empty()) {
        return;
    }
    unsetBoosterSelectorText();
    Rect box;
    // Small grids get the text on a band that fills the space above this view, its height taken
    // from y() at this moment and at least one pixel. On larger grids the text lies over the last
    // row but one: a board 400 high with cells of 40 has it from 320 to 360.
    if (currentSession->currentGrid().size5() <= SMALL_CLASS) {
        _selectorBand = addChild(make<Quad>(STAGE_WIDTH, std::max(1.0, y())));
        _selectorBand->setPosition(0, -y());
        box = {(STAGE_WIDTH - _board->boardWidth()) / 2, -y(), double(_board->boardWidth()), _selectorBand->height()};
    } else {
        box = {_board->x(), _board->y() + _board->boardHeight() - 2.0 * _board->blocHeight(),
               double(_board->boardWidth()), double(_board->blocHeight())};
    }
    _selectorText = addChild(Text::autoSizeCreate("tms_normal_big_black", SELECTOR_TEXT_SIZE, box, text));
    // The text can cover cells, which must still receive the touches.
    _selectorText->setTouchable(false);
}

void SmartGridView::unsetBoosterSelectorText() {
    discard(_selectorText);
    discard(_selectorBand);
}

}
