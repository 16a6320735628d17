/*
 * Queues the popups that follow a finished map, and the invitation to the legendary quest. Their
 * order is the order of the sequence calls: all stars, then completion, then the bonus page.
 * Whichever popup closes with nothing behind it has to lead the player on, which is why the
 * completion popup looks at the queue before it goes to the map selector.
 */
#include "domain/gamedata/StaticData.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/player/GameModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/progress/bonus/BonusContentFactory.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "features/play/GameController.h"
#include "features/progression/ClassicBonusPageUnlockMessageBox.h"
#include "features/progression/ClassicMapCompletedMessageBox.h"
#include "features/progression/ClassicPitchSagaMessageBox.h"
#include "features/progression/ClassicSeasonCompleteMessageBox.h"
#include "features/progression/MapCompletedFormaters.h"
#include "features/progression/PitchSagaFormater.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/errors/Warning.h"
#include "lumo/messagebox/MessageBoxManager.h"

namespace quarrow::inline features {
namespace {

Ref<IMessageBox> completionPopupFor(const Ref<BoMap>& map, const std::string& name) {
    const BoMaps& maps = StaticData::instance().maps();
    // A season's last map gets the season's popup; the next map is looked up for the others only.
    if (maps.isLastSeasonMap(map)) {
        return make<ClassicSeasonCompleteMessageBox>(make<SeasonCompleteFormater>(map));
    }
    return make<ClassicMapCompletedMessageBox>(make<MapCompletedContentFormater>(map, maps.getNextMap(map), name));
}

}

void GameController::pitchLegendary(int type) {
    // A negative type means no pitch, and is not counted as one.
    if (type < 0) {
        return;
    }
    TamselDataStore& store = TamselDataStore::instance();
    store.setLegendaryTutoCount(store.legendaryTutoCount() + 1);
    if (type == PitchSagaFormater::LEGACY) {
        make<ClassicUnlockSagaMessageBox>()->sequence();
        return;
    }
    const auto pitch = make<ClassicPitchSagaMessageBox>(type);
    // With this pitch queued, the completion popup closes without leading anywhere, so cancelling
    // the pitch has to go to the selector in its place.
    if (MessageBoxManager::instance().hasMessageBoxOfType<ClassicMapCompletedMessageBox>()) {
        pitch->onCancel = {this, &GameController::gotoCurrentMapSelector};
    }
    pitch->sequence();
}

void GameController::onNewMapFinished() {
    const Ref<BoMap> map = _sessionModel->currentMap();
    if (!map) {
        warning("GameController::onNewMapFinished(): session model has no current map!");
        return;
    }
    const FinishedMap finished = finishedMap(map);
    // Comes in addition to the completion popup and ahead of it, not instead of it.
    if (finished.allStars) {
        make<ClassicMapCompletedMessageBox>(make<FullMapCompletedContentFormater>(map, finished.name))->sequence();
    }

    const Ref<IMessageBox> completion = completionPopupFor(map, finished.name);
    completion->once(MessageBoxEvent::EVENT_MSGBOX_HIDDEN, this, [this] {
        // Checked when the popup closes, not now, so it also sees the bonus page popup queued
        // below and any pitch added meanwhile.
        if (!MessageBoxManager::instance().sequencer()->hasMessageBox()) {
            gotoCurrentMapSelector();
        }
    });
    completion->sequence();

    using PageUnlock = ClassicBonusPageUnlockMessageBox;
    const Ref<BoSaga> saga = _gameModel->currentSaga();
    const Ref<BoSeason> season = SeasonState::seasonIdToSeason(map->seasonId());
    if (settingsContext().F_FLAT_EPISODE &&
        PageUnlock::canBeDisplayed(*_progressController, *_bonusContentFactory, saga, season)) {
        PageUnlock::createAndSequence(this, *_progressController, *_bonusContentFactory, saga, season);
    }
}

GameController::FinishedMap GameController::finishedMap(const Ref<BoMap>& map) const {
    return {.name = map->label(),
            .allStars = _scope->reachedTotalStarCount() && _progressController->map().isComplete(map)};
}

void GameController::gotoCurrentMapSelector() {
    // Opens on the finished map's season rather than on that of the last unlocked map.
    goToMapSelector(_gameModel->isCurrentSagaHardcore(), _sessionModel->currentMap()->seasonId(), true);
}

}
