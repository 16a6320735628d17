#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"

namespace quarrow::inline features {

class Board;

/// The counter at the finger that shows the length of the run being filled.
class BubbleTip final : public Sprite {
public:
    explicit BubbleTip(const Weak<Board>& board) : _board(board) {}

    /// Does nothing for 0.
    void select(Point cell, int value);
    void unselect();

private:
    void construct() override;

    Weak<Board> _board;
    Ref<DisplayObject> _frame;
    Ref<Sprite> _count;
};

/// The rectangle of the run being filled, on the board. Nothing is drawn for it.
class Selection {
public:
    explicit Selection(const Weak<Board>& board) : _board(board) {}

    void select(Point a, Point b);
    void unselect() { _visible = false; }
    bool isVisible() const { return _visible; }
    const Rect& rect() const { return _rect; }

private:
    Weak<Board> _board;
    Rect _rect;
    bool _visible = false;
};

}
