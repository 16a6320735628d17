/*
 * Tracks the map, step and grid in play and runs the life of a grid. loadMap chooses the map; init
 * then builds a session for one grid, has it tuned, makes it _current, announces it and records
 * the progress. From then on health, continues and clocks act on _current. Bonus play takes its
 * place from _scope instead of _currentMap, and its grids are not entered in the map's progress
 * record.
 */
#include "domain/session/BaseSessionModel.h"

#include "domain/analytics/LogController.h"
#include "domain/gamedata/BaseItemInfo.h"
#include "domain/gamedata/StaticData.h"
#include "domain/persistence/CanvasUserInfo.h"
#include "domain/persistence/CurrentMapCache.h"
#include "domain/progress/ProgressController.h"
#include "domain/session/BonusDataSession.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/MapDataSession.h"
#include "domain/tuning/GridSubstitutionController.h"
#include "domain/tuning/TuningController.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/errors/Warning.h"
#include "platform/core/Numbers.h"
#include "platform/inject/Wiring.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

/// So that a step tried in an earlier run does not begin with the random grids seen then.
constexpr double GRID_TRIES_PER_STEP_TRY = 5;

/// The position of the record with that id, or `otherwise`.
template <class Record>
int positionOf(const std::vector<Ref<Record>>& records, int id, int otherwise) {
    const auto found = std::ranges::find(records, id, &Record::id);
    return found == records.end() ? otherwise : static_cast<int>(found - records.begin());
}

// Counts only for a grid the record has already reached: with grid 1 recorded and 3 step tries,
// grids 0 and 1 start from 15 and grid 2 from 0.
int guessedGridTries(const MapProgressSession& record, int stepIdx, int gridIdx) {
    const std::optional<int> reached = record.gridIndexes().at(stepIdx);
    const bool wasReached = reached && *reached >= gridIdx;
    return wasReached ? toInt32(GRID_TRIES_PER_STEP_TRY * record.stepTries().at(stepIdx).value_or(0)) : 0;
}

TunedGridType tunedTypeOf(const DataSession& session) {
    // Tested first, so a preliminary session is tuned as such even when its grid is a treasure.
    if (session.isPreliminary()) {
        return TunedGridType::Preliminary;
    }
    return session.gridBaseType() == SessionModelDefs::GRID_TREASURE ? TunedGridType::Treasure : TunedGridType::Star;
}

}

void BaseSessionModel::construct() {
    _substitutionController = make<GridSubstitutionController>(this);
    _userInfo = make<CanvasUserInfo>(_serializer);
    _idleSession = make<MapDataSession>(GridScope{}, _serializer, _substitutionController);
    // Gives _current a session before the first init, since the methods below read it without a
    // null check.
    _current = _idleSession;
    _storedMapId = make<CurrentMapCache>(_serializer);
    _accountAge = make<AccountAge>(_serializer);
}

void BaseSessionModel::wire(Wiring& wiring) {
    wiring.injectDispatcher(_dispatcher);
    wiring.inject(_tuningController);
    wiring.inject(_progressController, "progressController");
    wiring.inject(_scope, "gameplaySessionController");
    wiring.handle(GameEvent::CONTINUE_EVENT, &BaseSessionModel::continueGame);
    // The clocks take the dispatcher and the tuning controller, so they are made after injection
    // and not in construct.
    wiring.postConstruct(&BaseSessionModel::createClocks);
}

void BaseSessionModel::createClocks() {
    _clocks = make<GameplayTimeController>(_dispatcher, _tuningController);
}

int BaseSessionModel::currentMapId() const {
    // Until a map is loaded, the stored id answers.
    return _currentMap ? _currentMap->id() : _storedMapId->value;
}

void BaseSessionModel::resetActiveStepIndex() {
    _activeStepIndex = _progressController->map().lastStepIndex(_currentMap);
}

Ref<MapProgressSession> BaseSessionModel::progress() const {
    if (!_currentMap) {
        return nullptr;
    }
    // For an early-unlockable map no record is requested, only looked up, so a caller has to allow
    // for a null result, as buildSession does.
    if (!_progressController->map().isEarlyUnlockable(_currentMap)) {
        _progressController->mapCreateProgress(_currentMap->id());
    }
    return _progressController->mapProgressFromId(_currentMap->id());
}

void BaseSessionModel::loadMap(Ref<BoMap> map, bool force) {
    if (!map) {
        warning("SessionModel: Attempting to set a null current map!");
        return;
    }
    const Ref<BoMap> previous = MapState::previousMap(map, true);
    // A map whose predecessor is incomplete is replaced by the first incomplete map of its own
    // saga, unless the cheat setting lifts the lock. A map without a predecessor is open.
    if (previous && !_progressController->map().isComplete(previous) && !settingsContext().CHEAT_HIDDEN_MAPS) {
        map = _progressController->season().firstNonCompleteMap(SeasonState::sagaIdToSaga(map->sagaId()));
        warning("SessionModel: current map cannot be set to a locked map!");
    }
    // Compared after the replacement above, so asking for a locked map that leads back to the
    // loaded one is no change unless forced.
    const bool changed = force || map != _currentMap;
    if (changed) {
        _currentMap = map;
        locateCurrentMap();
    }
    _storedMapId->value = map->id();
    // Called for its side effect of requesting a progress record; it reads _currentMap, so it has
    // to follow the assignment above.
    progress();
    resetActiveStepIndex();
    _storedMapId->save();
    if (changed) {
        saveProgress({SessionModelDefs::STATE_MAP_LOADING});
    }
}

void BaseSessionModel::locateCurrentMap() {
    const StaticData& data = StaticData::instance();
    _currentMapIndex = MapState::mapToIndex(_currentMap);
    // An id that is not found leaves the previous index in place.
    _currentSagaIndex = positionOf(data.sagas().getSagas(), _currentMap->sagaId(), _currentSagaIndex);
    _currentSeasonIndex = positionOf(data.seasons().getSeasons(), _currentMap->seasonId(), _currentSeasonIndex);
}

// The order matters. The solution is checked before any tuning, preinit precedes computeDoobers,
// which is handed the tuning controller, and the controller's init then receives the grid. Only
// initBase replaces _current, so if no grid could be created the exception leaves the previous
// session current.
void BaseSessionModel::init(int currentStepIdx, int currentGridIdx, bool retry, bool usePixelArtSubstitution) {
    _isNewProgress = false;
    _dispatcher->bubble(retry ? LogEvent::RETRY_IN_GAME : LogEvent::INIT_IN_GAME);
    if (retry) {
        close();
    }
    if (!_currentMap) {
        warning(fmt::format("Attempting to build a session model without current map! stepId: {} gridId: {}",
                            currentStepIdx, currentGridIdx));
    }
    const Ref<DataSession> session = buildSession(currentStepIdx, currentGridIdx, usePixelArtSubstitution);
    if (!session->hasSolution()) {
        throw Error("impossible to create grid");
    }
    _tuningController->preinit(tuningRequestFor(*session));
    session->computeDoobers(_tuningController);
    _tuningController->init(_currentMap, session->boGrid());

    initBase(session);
    // initBase renews this only at grid 0; a grid started through init gets it whatever its index.
    _firstMistake = true;
    announceStart(currentGridIdx, retry);
    // A bonus grid has no place in the map's progress record.
    if (!isBonusContext()) {
        recordGridReached(currentStepIdx, currentGridIdx, retry);
    }
    _clocks->reset();
}

void BaseSessionModel::initBase(const Ref<DataSession>& session) {
    _current = session;
    // Shields left over from the previous grid are lost.
    _shield = 0;
    _clocks->reset();
    // Or-assignment keeps an unspent first mistake on later grids and grants a new one at grid 0.
    _firstMistake |= session->gridScopeIdx() == 0;
}

Ref<DataSession> BaseSessionModel::buildSession(int stepIdx, int gridIdx, bool usePixelArtSubstitution) {
    // Returns before _activeStepIndex is written, so bonus play leaves the map's active step
    // alone.
    if (isBonusContext()) {
        const GridScope scope{_scope->globalScopeIdx(), stepIdx, gridIdx};
        return make<BonusDataSession>(_scope->currentBonusBox(), scope, nullptr);
    }
    const Ref<MapProgressSession> record = progress();
    const auto session = make<MapDataSession>(GridScope{_currentMap->id(), stepIdx, gridIdx}, nullptr,
                                              usePixelArtSubstitution ? _substitutionController : nullptr,
                                              record ? guessedGridTries(*record, stepIdx, gridIdx) : 0);
    _activeStepIndex = stepIdx;
    return session;
}

// Takes the session as a parameter because init calls this before initBase, while _current is
// still the previous one. A step below the reached level is a replay: at level 4, step 3 is one
// and step 4 is not.
TuningRequest BaseSessionModel::tuningRequestFor(const DataSession& session) const {
    TuningRequest request{.userInfo = _userInfo,
                          .localLevel = _scope->level(),
                          .stepIndex = _scope->localScopeIdx(),
                          .seasonIndex = _currentSeasonIndex,
                          .isLegendary = isHardQuest(),
                          .isReplay = session.localScopeIdx() < _scope->level(),
                          .isTimed = session.boGrid()->hasTimeLimit(),
                          .gridType = tunedTypeOf(session),
                          .accountAge = floorToInt(_accountAge->value),
                          .isBonus = isBonusContext()};
    if (isBonusContext()) {
        const int spots = _progressController->bonusbox().spotsOfSaga(_scope->currentBonusBox()->saga());
        // Only full pages count, the rest being cut off: at 10 spots per page, 25 spots would give
        // 2.
        request.mapCompleteCount = spots / BonusPageModel::MAX_SPOT_PER_PAGE;
        request.mapIndex = _scope->currentPage()->pageIdx();
    } else {
        request.mapCompleteCount = _progressController->map().completeCountBySaga(_currentMap->sagaId());
        request.mapIndex = _currentMapIndex;
    }
    return request;
}

void BaseSessionModel::announceStart(int gridIdx, bool retry) {
    _dispatcher->bubble(LogEvent::END_GRID_INIT);
    // Retry takes precedence, so retrying grid 0 is announced as a retry and not as a new step.
    if (retry) {
        _dispatcher->bubble(LogEvent::END_STEP_RETRY);
    } else if (gridIdx == 0) {
        _dispatcher->bubble(LogEvent::END_STEP_INIT);
    }
    _dispatcher->bubble(LogEvent::END_GRID_TUNING, _tuningController);
}

void BaseSessionModel::recordGridReached(int stepIdx, int gridIdx, bool retry) {
    const Ref<MapProgressSession> record = progress();
    if (!record) {
        warning(fmt::format("Attempting to build session model with invalid progress data! mapId [ {}/{} ] stepId: "
                            "[ {} ] gridId: [ {} ] + packid: [ {}]",
                            currentMapId(), _currentMap->id(), stepIdx, gridIdx,
                            settingsContext().D_CURRENT_PACKAGE_NAME));
    }
    const std::optional<int> reached = record->gridIndexes().at(_scope->localScopeIdx());
    // With grid 1 reached, grid 2 is new progress while grids 0 and 1 are not. Writing only in
    // that case keeps a replay from lowering the recorded index.
    _isNewProgress = !reached || *reached < gridIdx;
    if (_isNewProgress) {
        record->addGridIndex(stepIdx, gridIdx);
        _progressController->save();
    }
    if (const Ref<LogController> log = LogController::instance()) {
        // Opening the furthest grid again without a retry still counts as a first try: with grid 2
        // reached, grid 2 does and grid 1 does not. The value compared was read before
        // addGridIndex.
        log->setFirstTry(_isNewProgress || (reached == gridIdx && !retry));
    }
}

Ref<BoStep> BaseSessionModel::currentStepInfo() const {
    return _currentMap ? MapState::stepAt(*_currentMap, _current->localScopeIdx()) : nullptr;
}

int BaseSessionModel::currentStepIndex() const {
    const Ref<BoStep> step = currentStepInfo();
    if (!step) {
        return -1;
    }
    // The step is looked up by id among the map's positions, and the result is the id of that
    // placement, not the step's index in the session; -1 stands for no step or no placement.
    const auto placed = _currentMap->positions().getStepByStepId(step->id());
    return placed ? placed->id : -1;
}

bool BaseSessionModel::isLastGrid() const {
    if (isBonusContext()) {
        return _current->gridScopeIdx() >= std::ssize(_scope->currentSpot()->grids()) - 1;
    }
    const Ref<BoStep> step = currentStepInfo();
    // A missing step counts as finished. The signed size makes an empty list give -1 rather than
    // wrap around, so it counts as finished too.
    return !step || _current->gridScopeIdx() >= std::ssize(step->grids()) - 1;
}

bool BaseSessionModel::isBonusContext() const {
    return _scope->isBonusContext();
}

bool BaseSessionModel::isHardQuest() const {
    // In bonus play the saga comes from the box, because _currentMap is not what is being played.
    if (isBonusContext()) {
        return _scope->currentBonusBox()->saga()->id() == BoSaga::HARD_SAGA_ID;
    }
    return _currentMap && _currentMap->sagaId() == BoSaga::HARD_SAGA_ID;
}

// Every health change in this class goes through here, in a fixed order: shield, clamping, the
// no-change exit, the guard against sudden death, then the write and its event.
void BaseSessionModel::setDps(int value) {
    const int before = dps();
    const int maximum = _current->maxDps();
    // One shield absorbs a whole loss, whatever its size, and health and the first mistake stay as
    // they were.
    if (value < before && _shield > 0) {
        _dispatcher->bubble(GameEvent::SHIELD_DPS_EVENT, -1);
        --_shield;
        return;
    }
    value = std::max(0, std::min(value, maximum));
    // Tested after clamping, so healing at full health ends here: it sends the maximum event but
    // no DPS_EVENT.
    if (value == before) {
        if (value == maximum) {
            _dispatcher->dispatch(GameEvent::MAX_DPS_EVENT);
        }
        return;
    }
    // The guard is asked only when a loss would empty the health from full or on the first
    // mistake; its answer replaces the zero. A later drop to 0 from partial health goes through.
    if (value == 0 && (before == maximum || _firstMistake)) {
        value = _suddenDeathGuard.avoidDeath(maximum);
    }
    // Updated after the guard has read it. A loss spends the first mistake, a gain does not.
    _firstMistake = _firstMistake && value >= before;
    _current->setDps(value);
    _writtenDps.set(value);
    // The value last written may be that of an earlier grid, and the same.
    _writtenDps.markChanged();
    // Sends the change really applied, not the one requested: asking for 9 at 4 of 5 sends 1.
    _dispatcher->bubble(GameEvent::DPS_EVENT, value - before);
}

void BaseSessionModel::continueGame(const Ref<BoContinue>& item) {
    const bool isOutOfHealth = item->category() == BoContinue::CATEGORY_OUT_OF_DP;
    _dispatcher->bubble(isOutOfHealth ? LogEvent::INC_MEDIKIT : LogEvent::INC_EXTRA_TIME);
    _current->continueGame();
    if (isOutOfHealth) {
        // Goes through setDps so that listeners hear of the refill.
        setDps(_current->initialDps());
    } else if (item->category() == BoContinue::CATEGORY_OUT_OF_TIME) {
        _tuningController->addTimeToLimit(BoContinue::TIME_BOOST_SECS);
        _clocks->resetInactivity();
    }
    // Comes last, so the clocks run again only once the health or the time limit has been renewed.
    startTime();
}

void BaseSessionModel::startTime() {
    // Without a grid neither the clocks nor the listeners are touched; pauseTime keeps the same
    // rule.
    if (_current->boGrid()) {
        _clocks->start();
        _dispatcher->dispatch(GameEvent::GAME_STARTED_EVENT);
    }
}

void BaseSessionModel::pauseTime(bool pauseSessionTimer) {
    if (_current->boGrid()) {
        _clocks->pause(pauseSessionTimer);
        _dispatcher->dispatch(GameEvent::GAME_SUSPENDED_EVENT);
    }
}

// Unlike pauseTime, this sends no event and does not ask for a grid; init uses it to stop the old
// clocks before a retry.
void BaseSessionModel::close() {
    _clocks->pause(true);
    _clocks->clearFreeze();
}

int BaseSessionModel::maxSagaGlobalStepIndex() const {
    const Ref<BoSeason> firstSeason = SeasonState::seasonIndexToSeason(0);
    int furthest = 0;
    for (const Ref<BoSaga>& saga : StaticData::instance().sagas().getSagas()) {
        // Adding 1 turns the index into a count, so a furthest index of 41 gives 42. The result
        // never drops below 0, even without sagas.
        furthest = std::max(furthest, _progressController->season().globalStepIndexOf(saga, firstSeason) + 1);
    }
    return furthest;
}

// The first map of the main saga in the first season decides: it needs a level above 0, and an
// empty map list means no.
bool BaseSessionModel::isMapAllowed() const {
    const Ref<BoSeason> firstSeason = SeasonState::seasonIndexToSeason(0);
    const auto& maps = StaticData::instance().maps().getMapsBy(BoSaga::MAIN_SAGA_ID, firstSeason->id());
    // Through the progress controller's levels, which on the phone are those of its own first page: a phone player
    // has no record of the tablet's maps.
    return !maps.empty() && _progressController->getMapLevel(maps.front()->id()) > 0;
}

int BaseSessionModel::numLockedBoosters() const {
    return _progressController->numLockedBoosters();
}

void BaseSessionModel::saveProgress(std::vector<std::string> states) {
    _progressController->syncProgress(std::move(states));
}

void BaseSessionModel::saveProgress(std::vector<std::string> states, const Json& record) {
    // The record is copied into shared storage, so the caller may change or drop its own after the
    // call.
    _progressController->syncProgress(std::move(states), {.record = std::make_shared<const Json>(record)});
}

}
