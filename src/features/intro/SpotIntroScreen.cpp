/*
 * Fills the intro screen of a bonus spot from the spot's label, the session's subtitle and the
 * star count, always without a score, and marks the spot's page for a refresh of friend progress.
 */
#include "features/intro/SpotIntroScreen.h"

#include "domain/progress/bonus/BonusPageModel.h"
#include "domain/progress/bonus/BonusSpotModel.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"

namespace quarrow::inline features {

void SpotIntroScreen::spotInfo(const BonusSpotModel& spot) {
    setupUI(spot.label(), _sessionModel->getSubtitleOfMap());
    setupStarAssets(NO_SCORE, _scope->starCount());
    spot.page()->needsFriendProgressRefresh = true;
}

}
