#pragma once

#include "domain/puzzle/Grid.h"
#include "domain/puzzle/ReferenceGrid.h"
#include "platform/display/Sprite.h"
#include "platform/events/Event.h"
#include "ui/effects/pickups/IBoardCell.h"

namespace quarrow::inline features {

/// One cell of the board.
class Bloc final : public Sprite, public IBoardCell {
public:
    Bloc(int column, int row, CellCode state, int sizeModel)
        : _c(column), _r(row), _state(state), _sizeModel(sizeModel) {}

    int column() const { return _c; }
    int row() const { return _r; }
    CellCode state() const { return _state; }
    /// Pops the picture of the new state in. A child named "mistake" stays above it.
    void setState(CellCode state);
    const Ref<Sprite>& content() const { return _content; }

    bool isPlayable() const { return _state == Grid::UNKNOWN || _state == Grid::FLAG; }
    bool isTrap() const override { return _state == Grid::ERROR || _state == Grid::ERROR_TRAP; }
    /// Dims a cell that lies outside a booster's selection.
    void setBoosterSelectorMode(bool on);

    /// The cell itself takes a touch: a dig replaces its picture, and the drag has to outlast that.
    Ref<DisplayObject> hitTest(Point local, bool forTouch) override {
        return Sprite::hitTest(local, forTouch) ? this : nullptr;
    }

private:
    void construct() override;
    void showState(bool animate);

    int _c;
    int _r;
    CellCode _state;
    int _sizeModel;
    Ref<Sprite> _content;
};

}

/// The play of a grid: the cell that was dug.
namespace quarrow::GameEvent {

inline constexpr EventType<Ref<Bloc>> DIGG{"digg"};
inline constexpr EventType<Ref<Bloc>> POST_DIGG{"post_digg"};

}
