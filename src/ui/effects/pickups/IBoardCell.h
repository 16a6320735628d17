#pragma once

namespace quarrow::inline ui {

/// What the idle hints need to know of a cell of the board, which is a display object.
class IBoardCell {
public:
    virtual ~IBoardCell() = default;

    /// Whether it shows a sprung trap.
    virtual bool isTrap() const = 0;
};

}
