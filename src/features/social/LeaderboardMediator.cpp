/*
 * Passes game events on to the leaderboard on display, which _view holds weakly and which may be
 * absent. The animation event brings its own view and does not go through _view.
 */
#include "features/social/LeaderboardMediator.h"

#include "domain/gamedata/StaticData.h"
#include "domain/persistence/CacheSerizalizer.h"
#include "domain/player/GameModel.h"
#include "domain/session/SessionModel.h"
#include "features/social/ClassicLeaderBoard.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/SocialEvents.h"
#include "platform/inject/Wiring.h"

namespace quarrow::inline features {

void LeaderboardMediator::wire(Wiring& wiring) {
    wiring.inject(_gameModel, "gameModel");
    wiring.inject(_sessionModel, "sessionModel");
    wiring.onViewAdded(&LeaderboardMediator::viewAdded);
    wiring.onViewRemoved(&LeaderboardMediator::viewRemoved);
    wiring.handle(GameEvent::LEADERBOARD_TRIGGER_RANKIN_ANIM, &LeaderboardMediator::triggerRankAnim);
    wiring.handle(GameEvent::FRIENDS_PROGRESSED, &LeaderboardMediator::onFriendProgressed);
    if (settingsContext().isMobileLayout()) {
        wiring.handle(LOG_IN_CANCEL, &LeaderboardMediator::rebuild);
        _gameModel->globalSerializer()->on(CacheSerizalizer::LOADED_EVENT, this, &LeaderboardMediator::onSaveLoaded);
    }
}

void LeaderboardMediator::viewRemoved(const Ref<ClassicLeaderBoard>& view) {
    // If a new board is added before the old one is removed, the comparison keeps the late removal
    // from dropping the new one.
    if (_view == view) {
        _view.reset();
    }
}

void LeaderboardMediator::onFriendProgressed() {
    if (_view) {
        _view->clear();
    }
}

void LeaderboardMediator::onSaveLoaded() {
    if (_view) {
        // A loaded save makes the current map load again, but only while a leaderboard is on
        // display.
        _sessionModel->forceMapLoading(StaticData::instance().maps().getMapById(_sessionModel->currentMapId()));
    }
}

void LeaderboardMediator::rebuild() {
    if (_view) {
        // clear() has to come first, since build() returns early while the avatar is still there.
        _view->clear();
        _view->build();
    }
}

}
