#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline features {

class Board;

/// Bands along the row and the column of the touched cell, which reach into the clues. Only grids whose longer side is
/// exactly 10, 15 or 20 show them.
class Reticle final : public Sprite {
public:
    explicit Reticle(const Weak<Board>& board) : _board(board) {}

    void select(Point cell, double duration = 0.5);
    void unselect(double duration = 0.5);
    void move(Point cell);

private:
    void construct() override;
    void layOut();

    Weak<Board> _board;
    /// What follows the row, and what follows the column. Empty without pictures.
    Ref<Sprite> _row;
    Ref<Sprite> _column;
};

}
