#pragma once

#include "features/board/Bloc.h"
#include "features/board/Board.h"
#include "platform/input/TouchEvents.h"

#include <vector>

namespace quarrow::inline features {

/// Moves the selection of a row, column or area booster over the board, and dims the cells outside it.
class SelectorAim {
public:
    explicit SelectorAim(const Weak<Board>& board) : _board(board) {}

    void follow(const Touch& touch);
    void moveBy(Point cells);
    void highlight() const;
    void reset();
    /// Column after column; none while no mode is set.
    std::vector<Ref<Bloc>> selectedBlocs() const;

private:
    void setPosActionSelectorMode(Point cell, bool pressed);
    bool accepts(Point cell) const;
    void showArrows() const;
    /// In cells.
    Rect selection() const;

    Weak<Board> _board;
    bool _pressed = false;
    Point _saveLastCase{-1, -1};
    /// Where moves by key start from.
    Point _saveSelCase;
};

}
