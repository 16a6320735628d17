/*
 * Places the booster's selector by touch or by key and marks the cells it covers. follow() and
 * moveBy() both lead to setPosActionSelectorMode(), which drops cells that accepts() turns down,
 * moves the hover frame and, for a press, the selector itself. The selector's position on the
 * board is the record of the choice: selection() reads the cells back from it for the arrows, the
 * highlight and selectedBlocs().
 */
#include "features/board/input/SelectorAim.h"

#include "features/board/BoosterSelectorHelper.h"
#include "platform/core/Numbers.h"
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <array>

namespace quarrow::inline features {

namespace {

using Helper = BoosterSelectorHelper;

/// How far the selector, and the frames around it, begin before their cell.
constexpr double SELECTOR_INSET = 2;
constexpr double FRAME_INSET = 3;

/// A row only moves down and up, a column only sideways.
void place(DisplayObject& frame, int mode, Point corner, double inset) {
    frame.setPosition(mode == Helper::ROW ? frame.x() : corner.x - inset,
                      mode == Helper::COLUMN ? frame.y() : corner.y - inset);
}

}

void SelectorAim::follow(const Touch& touch) {
    _board->actionHoverBoosterSelector()->setVisible(touch.isOver(_board));
    // A press only arms the drag; the selector moves with the next touch that is not stationary,
    // be it the release.
    if (touch.phase == TouchPhase::Began) {
        _pressed = true;
    } else if (touch.phase != TouchPhase::Stationary) {
        const Point cell = _board->getBlocCoordsAtPosition(touch.locationIn(_board));
        if (_pressed || cell != _saveLastCase) {
            _saveLastCase = cell;
            setPosActionSelectorMode(cell, _pressed);
        }
        _pressed = _pressed && touch.phase != TouchPhase::Ended;
    }
}

void SelectorAim::moveBy(Point cells) {
    if (_board->getCurrentActionSelectorMode() != Helper::NONE) {
        _board->actionHoverBoosterSelector()->setVisible(false);
        setPosActionSelectorMode(_saveSelCase + cells, true);
        _pressed = false;
    }
}

// A row takes any x, and a column any y above the bottom. An area may be aimed past the left,
// right or top edge, because it is clamped afterwards.
bool SelectorAim::accepts(Point cell) const {
    const int mode = _board->getCurrentActionSelectorMode();
    // Once the frames are closed the choice has been made.
    return _board->actionBoosterSelector()->parent() && cell.y < _board->nbRows() &&
           (mode != Helper::ROW || cell.y >= 0) &&
           (mode != Helper::COLUMN || (cell.x >= 0 && cell.x < _board->nbColumns()));
}

void SelectorAim::setPosActionSelectorMode(Point cell, bool pressed) {
    if (!accepts(cell)) {
        return;
    }
    const int mode = _board->getCurrentActionSelectorMode();
    Point first = cell;
    if (mode == Helper::AREA) {
        // The touched cell is the second of the area except near an edge: at x 9 of 10 columns
        // with a width of 3, 8 is held to 7. The board must be at least as large as the area, or
        // clamp() has no valid range.
        first = {std::clamp<double>(cell.x - 1, 0, _board->nbColumns() - _board->actionSelectionBlocWidth()),
                 std::clamp<double>(cell.y - 1, 0, _board->nbRows() - _board->actionSelectionBlocHeight())};
    }
    const Point corner = _board->getPositionAtBlocCoords(first);
    place(*_board->actionHoverBoosterSelector(), mode, corner, FRAME_INSET);
    if (!pressed) {
        return;
    }
    place(*_board->actionBoosterSelector(), mode, corner, SELECTOR_INSET);
    // Both read selection(), so the selector has to be placed first.
    showArrows();
    highlight();
    _saveSelCase = cell;
    if (mode == Helper::AREA) {
        // Keys start from the clamped place: with 7 for first.x this saves 8, and one step left
        // gives 6. Saving the touched 9 would make that step do nothing.
        _saveSelCase = first + Point{1, 1};
        place(*_board->actionSelectorParts().at(0), Helper::COLUMN, corner, FRAME_INSET);
        place(*_board->actionSelectorParts().at(1), Helper::ROW, corner, FRAME_INSET);
    }
}

void SelectorAim::showArrows() const {
    const Rect cells = selection();
    // The order is left, right, up, down, and selectorArrows() must match it; an arrow may be
    // null.
    const std::array canMove{cells.x > 0, cells.right() < _board->nbColumns(), cells.y > 0,
                             cells.bottom() < _board->nbRows()};
    for (std::size_t side = 0; side < canMove.size(); ++side) {
        if (const auto& arrow = _board->selectorArrows()[side]) {
            arrow->setVisible(canMove[side]);
        }
    }
}

Rect SelectorAim::selection() const {
    const int mode = _board->getCurrentActionSelectorMode();
    if (mode == Helper::NONE) {
        return {};
    }
    // Undoes the inset of place(), so that the point falls on the cell's own corner and not in its
    // neighbour.
    const Point first = _board->getBlocCoordsAtPosition(_board->actionBoosterSelector()->position() +
                                                        Point{SELECTOR_INSET, SELECTOR_INSET});
    switch (mode) {
    case Helper::ROW:
        return {0, first.y, double(_board->nbColumns()), 1};
    case Helper::COLUMN:
        return {first.x, 0, 1, double(_board->nbRows())};
    default:
        return {first.x, first.y, double(_board->actionSelectionBlocWidth()),
                double(_board->actionSelectionBlocHeight())};
    }
}

void SelectorAim::highlight() const {
    const Rect cells = selection();
    for (const Ref<Bloc>& bloc : _board->blocs()) {
        bloc->setBoosterSelectorMode(!cells.contains({double(bloc->column()), double(bloc->row())}));
    }
}

void SelectorAim::reset() {
    _board->setAlphaAllClues(1);
    for (const Ref<Bloc>& bloc : _board->blocs()) {
        bloc->setBoosterSelectorMode(false);
    }
    _saveLastCase = {-1, -1};
    _saveSelCase = {};
}

std::vector<Ref<Bloc>> SelectorAim::selectedBlocs() const {
    const Rect cells = selection();
    std::vector<Ref<Bloc>> blocs;
    for (int x = toInt32(cells.x); x < cells.right(); ++x) {
        for (int y = toInt32(cells.y); y < cells.bottom(); ++y) {
            // Places without a bloc are skipped, so the list can be shorter than the area.
            if (const auto bloc = _board->getBloc(x, y)) {
                blocs.push_back(bloc);
            }
        }
    }
    return blocs;
}

}
