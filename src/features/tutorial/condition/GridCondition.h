#pragma once

#include "features/tutorial/condition/TutorialCondition.h"

#include <optional>
#include <vector>

namespace quarrow::inline features {

/// Cells of the board, x the column and y the row from the top-left cell. A negative coordinate addresses the clues of
/// that line: -1 the clue next to the board, -2 the one before it, -3 the whole clue band. A fractional one selects a
/// thin strip.
using Cells = std::vector<Point>;

/// Shows cells of the board through holes. It is complete from the start.
class GridCondition : public TutorialCondition {
public:
    explicit GridCondition(std::optional<Cells> visibleCells = std::nullopt, Cells arrowCells = {})
        : _visibleCells(std::move(visibleCells)), _arrowCells(std::move(arrowCells)) {}

    void start(TutorialController& engine) override;
    Primitives visibleBounds() const override;
    /// On a free step every cell, so that the player plays on under a message, and the next dig ends it.
    bool allows(Point cell) const override;

    /// The rectangles of the cells in the GPU root; none without a board.
    static Primitives cellRectangles(const TutorialController& engine, const Cells& cells);

protected:
    std::optional<Cells> _visibleCells;
    Cells _arrowCells;
};

/// Waits until the player has played its target cells, with the hand tracing them; only its clickable cells may be
/// played unless the step is free.
class GridInteractiveCondition : public GridCondition {
public:
    GridInteractiveCondition(std::optional<Cells> targetCells, std::optional<Cells> extraClickableCells = std::nullopt,
                             std::optional<Cells> visibleCells = std::nullopt, bool toggleOrientation = false);

    void start(TutorialController& engine) override;
    void dispose() override;
    bool isComplete() const override;
    Primitives maskBounds() const override;
    bool allows(Point cell) const override;
    bool hasBlocCursor() const override { return true; }

    const Cells& clickableCells() const { return _clickableCells; }

private:
    /// A target cell that the player still has to play.
    bool isPending(Point cell) const;
    bool mustPlay(Point cell) const;
    void tracePath(Point origin, Size cell);
    void placeArrows(Point origin, Size cell);
    void onDigg();

    std::optional<Cells> _targetCells;
    Cells _clickableCells;
    bool _toggleOrientation;
    bool _crossMode = false;
    bool _listening = false;
};

}
