/*
 * Leads from one set of screens to another. A route settles the quest, the current map and the
 * play scope first, and only then sets the screens or calls startGame, since both read what it has
 * left there. Several routes build on others: goToLastPosition leads to goToMap or the selector,
 * and goToMap to goToCurrentMap, which shows the map or starts a grid. The last part finds out
 * whether a map has opened since the last visit, and announces it.
 */
#include "domain/gamedata/StaticData.h"
#include "domain/player/GameModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/progress/bonus/BonusContentFactory.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "features/board/GridScreen.h"
#include "features/bonus/PageScreen.h"
#include "features/devtools/GameSolver.h"
#include "features/gallery/GalleryScreen.h"
#include "features/intro/IntroScreen.h"
#include "features/map/MapMenuScreen.h"
#include "features/map/MapScreen.h"
#include "features/play/GameController.h"
#include "features/progression/ClassicMapAvailableMessageBox.h"
#include "features/progression/ClassicMapEarlyUnlockMessageBox.h"
#include "features/selector/MapSelectorScreen.h"
#include "features/selector/cards/SpecialCards.h"
#include "features/start/StartScreen.h"
#include "features/tutorial/PpTutorialDummyMessageBoxHelper.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/context/events/ScreenEvents.h"
#include "lumo/errors/Warning.h"
#include "lumo/time/Time.h"
#include "ui/screens/ScreenController.h"

#include <fmt/format.h>

namespace quarrow::inline features {
namespace {

constexpr int FIRST_SEASON_ID = 1;
constexpr int UNCHANGED = GameplaySessionController::UNCHANGED;

void showMap(ScreenController& screens, const BoMap& map, bool unlockedStep, int landingStep) {
    // Has to be read before setScreens replaces the screens it asks about.
    const bool fromGrid = screens.isScreenOfTypeName("GridScreen");
    screens.setScreens<MapScreen, MapMenuScreen>(
        make<MapScreenParams>(map.pack(), unlockedStep, map.sagaId(), landingStep, fromGrid));
}

}

void GameController::goToStartScreen() {
    _screenController->setScreens<StartScreen>();
}

void GameController::goToWelcomeScreen() {
    _screenController->setScreens<IntroScreen>(make<IntroScreenParams>(true));
}

void GameController::goToCutscene() {
    _screenController->setScreens<IntroScreen>(make<IntroScreenParams>(false));
}

void GameController::goToGallery() {
    _screenController->setScreens<GalleryScreen>();
}

void GameController::goToSolver() {
    const Ref<GridScreen> grid = _screenController->getScreenOfType<GridScreen>();
    // With no grid on display there are no parameters to hand over, so the session stays open and
    // the screens stay.
    if (!grid) {
        return;
    }
    _sessionModel->close();
    _screenController->setScreens<GameSolver>(grid->params());
}

void GameController::goToMapSelector(bool isHardSaga, int seasonId, bool withNew, int preferredMapId) {
    // Set first, because the search for the last unlocked map below goes by the current quest.
    _gameModel->setSagaId(isHardSaga ? BoSaga::HARD_SAGA_ID : BoSaga::MAIN_SAGA_ID);
    if (seasonId == CURRENT) {
        const Ref<BoMap> last =
            _progressController->season().lastUnlockedMapOfSagaFromAllSeasons(_gameModel->currentSaga());
        // A quest with no unlocked map opens on the first season.
        seasonId = last ? last->seasonId() : SeasonState::seasonIndexToSeason(0)->id();
    }
    // Coming from a bonus page, the selector prefers the bonus card, whatever map the caller asked
    // for, and the scope goes back to the map context.
    if (_scope->isBonusContext()) {
        _scope->switchToMapContext();
        preferredMapId = BonusCard::FAKE_MAP_ID;
    }
    _screenController->setScreens<MapSelectorScreen>(
        make<MapSelectorScreenParams>(isHardSaga, seasonId, withNew, preferredMapId));
}

void GameController::goToPage(Ref<BoSaga> saga, Ref<BoSeason> season, int pageIndex, bool unlockMode) {
    if (!saga) {
        saga = _gameModel->currentSaga();
    }
    if (!season) {
        // Without a season given, there must be a current map to take it from.
        season = SeasonState::seasonIdToSeason(_sessionModel->currentMap()->seasonId());
    }
    const Ref<BonusBoxModel> box = _bonusContentFactory->getBonusBoxBySagaAndSeason(saga, season);
    if (pageIndex == CURRENT) {
        // A negative answer from the search becomes page 0. The parameter's default is 0 too, so a
        // caller who wants the player's own page has to pass CURRENT.
        pageIndex = std::max(0, _progressController->bonusbox().hollowGlobalPageIndex(box));
    }
    // The scope changes before PageScreen is set, so that the screen finds the bonus context.
    _scope->switchToBonusContext(box);
    _screenController->setScreens<PageScreen, MapMenuScreen>(
        make<PageScreenParams>(saga->id(), season->id(), pageIndex, unlockMode));
}

void GameController::goToCurrentMap(bool unlockedStep, int step) {
    _scope->switchToMapContext();
    const Ref<BoMap> map = _sessionModel->currentMap();
    if (!map) {
        warning("GameController::GotoCurrentMap(): SessionModel has not current map!");
        return;
    }
    // The plain start below cannot be refused for lack of lives, because refusesWithoutLives
    // requires an allowed map. Here CURRENT means the level that the progress holds for this map.
    if (!_sessionModel->isMapAllowed()) {
        // The web edition's gems lesson may still hold blockers over the grid that starts here.
        PpTutorialDummyMessageBoxHelper::trigger();
        _scope->preInit(map->id(), step == CURRENT ? _progressController->getMapLevel(map->id()) : step, 0);
        startGame();
        return;
    }
    _sessionModel->pauseTime(true);
    // On this branch CURRENT keeps the step already in the scope, which goToMap relies on. The
    // grid index goes back to 0 in either case.
    _scope->preInit(map->id(), step == CURRENT ? UNCHANGED : step, 0);
    showMap(*_screenController, *map, unlockedStep, MapScreenParams::NO_STEP);
}

void GameController::landToStep(const Ref<BoMap>& map, int lvl) {
    _gameModel->setSagaId(map->sagaId());
    _sessionModel->setCurrentMap(map);
    // The map shows the player's progress on it, as any way to a map does, before the step's grid comes.
    _scope->switchToMapContext();
    _scope->preInit(map->id(), _progressController->map().lastStepIndex(map));
    _sessionModel->pauseTime(true);
    // The landing step travels to the map screen alone; the scope keeps the player's last step
    // until that grid starts.
    showMap(*_screenController, *map, false, lvl);
}

void GameController::goToMap(const Ref<BoMap>& map) {
    if (!map) {
        warning("GameController: Attempting to set a null current map!");
        return;
    }
    _sessionModel->setCurrentMap(map);
    // goToCurrentMap is called without a step and so keeps this one on the map: with a last step
    // index of 6, the map shows step 6.
    _scope->preInit(map->id(), _progressController->map().lastStepIndex(map));
    goToCurrentMap();
}

void GameController::goToSaga(int sagaId, int seasonId) {
    _gameModel->setSagaId(sagaId);
    // The selector route sets the quest again, to the hard or the main one, from the flag read
    // here; the line above is what makes that flag right.
    goToMapSelector(_gameModel->isCurrentSagaHardcore(), seasonId);
}

void GameController::gotoMapOrPage() {
    if (_scope->isMapContext()) {
        goToCurrentMap();
        return;
    }
    // Read before goToPage, which switches the scope to the page's box again.
    const Ref<BonusPageModel> page = _scope->currentPage();
    goToPage(page->bbox()->saga(), page->bbox()->season(), page->pageIdx());
}

bool GameController::goToLastPosition() {
    // A newly opened or teased map takes precedence over the saved one.
    Ref<BoMap> map = checkNewAvailableMaps();
    if (!map) {
        map = MapState::mapIdToMap(_sessionModel->currentMapId());
    }
    if (!map) {
        return false;
    }
    _gameModel->setSagaId(map->sagaId());
    const MapState& maps = _progressController->map();
    // A finished map has no step left to play, and a teased one may still be locked, so both lead
    // to the selector on their season.
    if (maps.isComplete(map) || !maps.isUnlocked(map)) {
        goToMapSelector(_gameModel->isCurrentSagaHardcore(), map->seasonId());
    } else {
        goToMap(map);
    }
    return true;
}

void GameController::goToStep(int lvl) {
    if (!_sessionModel->currentMap()) {
        warning("GameController: Attempting to set a current step without a current map!");
    } else if (lvl < 0) {
        warning(fmt::format("GameController: Invalid step index [ {} ] packid [ {}]", lvl,
                            settingsContext().D_CURRENT_PACKAGE_NAME));
    } else {
        _scope->preInit(UNCHANGED, lvl, 0);
        // Marked as tutorial so that a lack of lives does not refuse it; it still goes through the
        // lives, unlike a start from the tutorial button.
        startGame({.fromTuto = true});
    }
}

void GameController::goToSpot(const BonusSpotModel& spot) {
    // In the bonus context the first two indices are the page and the spot. The context is not
    // switched here, so the scope must already be in it, as goToPage leaves it.
    _scope->preInit(spot.page()->pageIdx(), spot.spotIdx(), 0);
    startGame({.fromTuto = true});
}

void GameController::goToTutoGrid() {
    const StaticData& data = StaticData::instance();
    const int sagaId = data.sagas().getSagaFromIndex(0)->id();
    const Ref<BoMap> map = data.maps().getMapsBy(sagaId, FIRST_SEASON_ID).at(0);
    const int lastStep = static_cast<int>(map->positions().steps().size()) - 1;

    _gameModel->setSagaId(sagaId);
    _sessionModel->firstSession = true;
    _sessionModel->setCurrentMap(map);
    // The level is held to the last step there is: with 15 steps, a level of 15 becomes index 14.
    // A map without steps would give -1.
    _scope->preInit(map->id(), std::min(_progressController->getMapLevel(map->id()), lastStep), 0);
    _sessionModel->current()->init();
    startGame({.fromTuto = true});
}

void GameController::removeAllScreens() {
    _screenController->empty();
}

namespace {

enum class Opening { None, Early, Available };

/// How a quest's next map has opened since the player's last visit. NaN, the last visit on this edition, opens nothing.
Opening openingSinceLastVisit(const BoMap& map, const SeasonState& seasons) {
    const Ref<BoSeason> season = SeasonState::seasonIdToSeason(map.seasonId());
    // A map stays unannounced, whatever its dates, until the season before it is complete in the
    // same quest.
    if (!seasons.isSeasonComplete(SeasonState::sagaIdToSaga(map.sagaId()), SeasonState::previousSeason(season))) {
        return Opening::None;
    }
    const double lastVisit = TamselConfig::instance().lastVisit();
    const double now = Time::universal();
    const double start = map.startDateTs();
    const double teasing = map.teasingDateTs();
    // Take a teasing date of 800 and a start of 1000. A visit at 700 followed by one at 900 gives
    // Early; 700 or 900 followed by 1200 gives Available; 850 followed by 900 gives None, as the
    // teasing was already on at the last visit. A date of 0 or less switches its test off.
    if (start > 0 && now > start && lastVisit < start) {
        return Opening::Available;
    }
    if (teasing > 0 && now >= teasing && now < start && lastVisit < teasing) {
        return Opening::Early;
    }
    return Opening::None;
}

/// The new-episode popup for the main quest's next map, when both quests' next maps are taken into account.
Ref<IMessageBox> mainAvailablePopup(const LastMap& main, const LastMap* hard) {
    // Both quests share one popup only when they have reached the same number of maps and agree on
    // whether the previous one is completed. Otherwise a map whose predecessor is completed goes
    // first, the main quest's before the hard one's, and the main map is the fallback.
    const bool sameCount = hard && hard->map && hard->nbMaps == main.nbMaps;
    if (sameCount && main.isPreviousCompleted == hard->isPreviousCompleted) {
        return make<ClassicMapAvailableMessageBox>(main.isPreviousCompleted, main.map, hard->map);
    }
    if (main.isPreviousCompleted) {
        return make<ClassicMapAvailableMessageBox>(true, main.map, nullptr);
    }
    if (hard && hard->map && hard->isPreviousCompleted) {
        return make<ClassicMapAvailableMessageBox>(true, nullptr, hard->map);
    }
    return make<ClassicMapAvailableMessageBox>(false, main.map, nullptr);
}

Ref<IMessageBox> popupFor(Opening opening, const LastMap& last, bool hardOnly) {
    switch (opening) {
    case Opening::Early:
        return make<ClassicMapEarlyUnlockMessageBox>(last.map, last.isPreviousCompleted);
    case Opening::Available:
        // The popup takes the main quest's map and the hard quest's map in separate places, so a
        // hard map must go into the second.
        return make<ClassicMapAvailableMessageBox>(last.isPreviousCompleted, hardOnly ? nullptr : last.map,
                                                   hardOnly ? last.map : nullptr);
    case Opening::None:
        break;
    }
    // Null tells the caller that there is nothing to announce.
    return nullptr;
}

}

Ref<BoMap> GameController::checkNewAvailableMaps() {
    const std::map<int, LastMap>& lastMaps = _progressController->lastMapBySagaId();
    const auto entry = [&lastMaps](int sagaId) {
        const auto found = lastMaps.find(sagaId);
        // Points into the progress controller's own table, so it holds only as long as that table
        // is unchanged; a quest without an entry gives null.
        return found == lastMaps.end() ? nullptr : &found->second;
    };
    const SeasonState& seasons = _progressController->season();
    const LastMap* main = entry(StaticData::instance().sagas().getSagaFromIndex(0)->id());
    const LastMap* hard = entry(BoSaga::HARD_SAGA_ID);

    Ref<IMessageBox> popup;
    Ref<BoMap> announced;
    if (main && main->map) {
        const Opening opening = openingSinceLastVisit(*main->map, seasons);
        // Only an opened main map is weighed against the hard quest; a teased one is announced
        // alone.
        popup = opening == Opening::Available ? mainAvailablePopup(*main, hard) : popupFor(opening, *main, false);
        announced = popup ? main->map : nullptr;
    }
    // The hard quest gets its own turn only when the main one has nothing to announce, so one call
    // never makes two popups.
    if (!popup && hard && hard->map) {
        popup = popupFor(openingSinceLastVisit(*hard->map, seasons), *hard, true);
        announced = popup ? hard->map : nullptr;
    }
    if (popup) {
        // The popup is handed over with the event and not queued here; without a listener that
        // takes it, it would not be shown.
        _dispatcher->bubble(GameEvent::LANDING_NEW_EPISODE, popup);
    }
    return announced;
}

}
