#pragma once

#include "features/board/GridScreen.h"

namespace quarrow::inline features {

/// The solution of the grid in play, without its clues: a developer's view.
class GameSolver final : public GridScreen {
public:
    using GridScreen::GridScreen;

    void initScreen() override;

protected:
    Board::Mode mode() const override { return Board::MODE_SOLVER; }
};

}
