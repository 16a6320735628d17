#pragma once

#include "domain/puzzle/Grid.h"
#include "platform/core/Object.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"

#include <array>
#include <functional>
#include <vector>

namespace quarrow::inline features {

class Board;

/// The frames and arrows with which a row, column or area booster is aimed.
class BoosterSelectorHelper : public Object {
public:
    /// The modes are the boosters' values.
    enum Mode { NONE = -1, ROW = 1, COLUMN = 2, AREA = 3 };
    enum Side { LEFT, RIGHT, UP, DOWN };

    static constexpr int ACTION_SELECTION_BLOC_SIZE = 4;
    static constexpr double ARROWS_SPEED = 0.4;

    explicit BoosterSelectorHelper(const Weak<Board>& board) : _board(board) {}

    /// Builds the mode's frames on the first row, column or area.
    virtual void setBoosterSelectorMode(int type, Point diff, const Grid& grid);
    void unsetBoosterSelectorMode();
    /// Takes the frames away, but keeps the mode and the selector's position.
    void closeBoosterSelectorMode();
    void clear();

    int currentActionSelectorMode() const { return _currentActionSelectorMode; }
    const Ref<Sprite>& actionSelector() const { return _actionSelector; }
    const Ref<Sprite>& actionHoverSelector() const { return _actionHoverSelector; }
    /// The area's strips: over the column clues, then over the row clues.
    const std::vector<Ref<Sprite>>& actionSelectorParts() const { return _actionSelectorParts; }
    /// By Side; empty on a side without an arrow.
    const std::array<Ref<DisplayObject>, 4>& selectorArrows() const { return _selectorArrows; }

    /// The area's size in cells.
    int actionSelectionBlocWidth = 0;
    int actionSelectionBlocHeight = 0;

protected:
    /// Sets an arrow of the frame bobbing away from it and back, for as long as it lives.
    static void bob(const Ref<DisplayObject>& arrow, Side side);
    Weak<Board> _board;
    int _currentActionSelectorMode = NONE;
    Ref<Sprite> _actionSelector;
    Ref<Sprite> _actionHoverSelector;
    std::vector<Ref<Sprite>> _actionSelectorParts;
    std::array<Ref<DisplayObject>, 4> _selectorArrows;

private:
    void buildRow(Point diff, const Grid& grid);
    void buildColumn(Point diff, const Grid& grid);
    void buildArea(Point diff, const Grid& grid);
    /// The arrow stands off the selector, whose inside is `inside` long on that axis, and is placed on the other by its
    /// size.
    void addArrow(Side side, int boosterId, double inside, const std::function<double(Size)>& across, bool shown);
};

}
