/*
 * Sets up the grid screen first, then hides its board's clues.
 */
#include "features/devtools/GameSolver.h"

namespace quarrow::inline features {

void GameSolver::initScreen() {
    GridScreen::initScreen();
    board()->hideClues();
}

}
