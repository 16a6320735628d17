#pragma once

#include "domain/player/GameModel.h"
#include "domain/progress/ProgressController.h"
#include "drive/Driver.h"
#include "features/map/MapScreen.h"
#include "features/play/GameController.h"
#include "support/Lookups.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quarrow::inline tests {

/// Sends the player to the main quest's first map that is not complete, and waits until the map shows and its
/// arrival has settled.
inline void goToMainQuestMap(Driver& game) {
    const auto progress = bean<ProgressController>("progressController");
    const auto gameModel = bean<GameModel>("gameModel");
    gameModel->setSagaId(BoSaga::MAIN_SAGA_ID);
    bean<GameController>("gameController")->goToMap(progress->season().firstNonCompleteMap(gameModel->currentSaga()));
    ASSERT_TRUE(game.advanceUntil([] { return ScreenController::current()->isScreenOfType<MapScreen>(); }));
    game.advance(4000);
}

/// Hides the popups that show, as those that an arrival on the map brings, and lets the screen settle.
inline void hideShownPopups(Driver& game) {
    std::ranges::for_each(MessageBoxManager::instance().displayedMessageBoxes(), &IMessageBox::hide);
    game.advance(1000);
}

}
