/*
 * Turns the state of the play session into analytics records. The init methods build on one
 * another: step, grid, skills, then purchase, with the step part supplied by a virtual method. The
 * main path is fillEndGridLogSession, which fills the grid record kept in the log model, adds its
 * totals to the step record and reports the result to the app event manager. Records in the model
 * are reused, so a field that is not written keeps its earlier value. The grid methods need a
 * current session.
 */
#include "domain/analytics/SagaLogProcessor.h"

#include "domain/analytics/TamselAppEventManager.h"
#include "domain/gamedata/StaticData.h"
#include "domain/persistence/CanvasUserInfo.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "domain/player/PpModel.h"
#include "domain/progress/MapProgressSession.h"
#include "domain/progress/ProgressController.h"
#include "domain/puzzle/DifficultyComputer.h"
#include "domain/puzzle/Solver.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "domain/session/SessionModelDefs.h"
#include "domain/tuning/TuningController.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/errors/Warning.h"
#include "platform/core/Numbers.h"
#include "platform/device/FullScreen.h"
#include "platform/inject/Wiring.h"

namespace quarrow::inline domain {
namespace {

constexpr int CELLS_PER_SIZE_CLASS = 5;
constexpr double VELOCITY_SCALE = 100;

// A win takes precedence over any lose code. A loss without one of the listed codes,
// LoseType::None included, counts as quitting.
unsigned gameWonCode(const FillEndGridLogParam& end) {
    if (end.won) {
        return BaseLogProcessor::WIN;
    }
    switch (end.loseCode) {
    case LoseType::Health:
        return BaseLogProcessor::LOSE_DP;
    case LoseType::Time:
        return BaseLogProcessor::LOSE_TIME;
    case LoseType::Retry:
        return BaseLogProcessor::LOSE_RETRY;
    case LoseType::RetryFue:
        return BaseLogProcessor::LOSE_RETRY_FUE;
    case LoseType::RetryFueForced:
        return BaseLogProcessor::LOSE_RETRY_FUE_FORCED;
    default:
        return BaseLogProcessor::LOSE_QUIT;
    }
}

int difficultyOf(const DataSession& session) {
    return DifficultyComputer::compute(session.refGrid(), session.clues()).difficulty;
}

bool isSolvable(const DataSession& session) {
    // Works from the clues alone on a fresh board of unknown cells, so the player's own board
    // plays no part. The grid is solvable if the solver leaves nothing remaining.
    Grid board = Grid::unknown(session.columns(), session.rows());
    return Solver::solve(board, session.clues()).remaining == 0;
}

unsigned countOf(const BoosterCounts& counts, int boosterId) {
    // The keys are ids written as text, so booster 7 is looked up as "7". A booster without an
    // entry counts as 0.
    const auto found = counts.find(std::to_string(boosterId));
    return found == counts.end() ? 0 : found->second;
}

void fillBoard(BoosterUseLogSession& record, const DataSession& session) {
    const Grid& board = session.currentGrid();
    const ReferenceGrid& solution = session.refGrid();
    record.actual_difficulty = difficultyOf(session);
    record.width = board.width5();
    record.height = board.height5();
    record.distrib_id = session.boGrid()->distribId();
    record.init_dp = StaticGameData::gridInitDp(solution.width(), solution.height());
    record.dp = session.dps();
    record.num_fulls_found = board.countFullBlocs();
    record.num_traps_found = board.totalErrosCount();
    record.num_traps_in_grid = solution.countBlocsOfBasicType(ReferenceGrid::EMPTY);
    // With 40 full blocks in the solution and 25 on the board, 15 remain.
    record.remaining_fulls = solution.countFullBlocs() - board.countFullBlocs();
}

}

void SagaLogProcessor::wire(Wiring& wiring) {
    BaseLogProcessor::wire(wiring);
    wiring.inject(_sessionModel, "sessionModel");
    wiring.inject(_gameplaySessionController, "gameplaySessionController");
}

void SagaLogProcessor::initGridLogsSession(BaseGridLogsSession& record) const {
    initStepLogsSession(record);
    const DataSession& session = *_sessionModel->current();
    // There may be a session without a grid. The id, index and types are then 0, and the tries are
    // 1.
    const Ref<BoGrid>& played = session.boGrid();
    record.grid_id = played ? played->id() : 0;
    record.grid_index = played ? session.gridScopeIdx() : 0;
    record.grid_type = played ? session.gridType() : 0;
    // Becomes 1 for any grid type but pixel art, and 0 for pixel art or no grid.
    record.generation_type = played && played->type() != BoDataGrid::TYPE_PIXEL_ART;
    // The counter holds retries alone, so the first attempt is added: two retries make three
    // tries.
    record.num_tries = played ? _logModel->nbGridRetries + 1 : 1;
}

void SagaLogProcessor::initGridSkillsLogsSession(BaseGridSkillsLogsSession& record) const {
    initGridLogsSession(record);
    record.main_level = sagaLevel(BoSaga::MAIN_SAGA_ID);
    record.leg_level = sagaLevel(BoSaga::HARD_SAGA_ID);
    fillSkills(record);
}

void SagaLogProcessor::fillSkills(SkillFields& skills) const {
    const TamselDataStore& store = TamselDataStore::instance();
    // Recorded as a whole number of hundredths: a velocity of 1.237 becomes 124.
    skills.velocity = roundHalfUp(store.velocity().value() * VELOCITY_SCALE);
    skills.main_fpg = store.mainAccuracy().failures();
    skills.main_mpg = store.mainAccuracy().mistakes();
    skills.main_spg = store.mainAccuracy().solved();
    skills.leg_fpg = store.legendaryAccuracy().failures();
    skills.leg_mpg = store.legendaryAccuracy().mistakes();
    skills.leg_spg = store.legendaryAccuracy().solved();
    skills.arpt = _sessionModel->userInfo()->arpt;
}

void SagaLogProcessor::initVirtualGoodBuySession(VirtualGoodBuyLogsSession& record) const {
    initGridSkillsLogsSession(record);
    // Asks the gameplay controller, whereas fillEndGridLogSession asks this processor's own
    // virtual isBonusContext.
    record.is_bonus_box = _gameplaySessionController->isBonusContext();
    // On a smart layout these two fields are left as the record holds them.
    if (!settingsContext().isSmartLayout) {
        record.booster = boostersOwned();
        record.is_max_reached = isMaxReached();
    }
}

void SagaLogProcessor::initBankLogsSession(BankLogsSession& record, const BankActionLogParam& bank) const {
    // Starts from the grid fields, not the skill fields, which is why the two saga levels are set
    // separately below.
    initGridLogsSession(record);
    record.triggered_from = bank.triggeredFrom;
    record.payer_profile = bank.payerProfile;
    record.lineup_type = bank.lineupType;
    record.setPromoApplied(bank.boPromoApplied, bank.silentPromoApplied);
    record.is_bonus_box = _gameplaySessionController->isBonusContext();
    record.main_level = sagaLevel(BoSaga::MAIN_SAGA_ID);
    record.leg_level = sagaLevel(BoSaga::HARD_SAGA_ID);
}

const BankCloseLogsSession& SagaLogProcessor::closeBank() {
    // Refreshes one field of the record kept in the model; the others are returned as they have
    // been gathered so far.
    BankCloseLogsSession& record = _logModel->bankCloseLogSession();
    record.pp_bought = _sessionModel->userInfo()->ppBoughtFb;
    return record;
}

void SagaLogProcessor::initPPEco(PPEcoLogSession& record) const {
    fillSkills(record);
    record.pp_spent = _sessionModel->userInfo()->ppBoughtFb;
    // Without a game model there is no balance to read, and 0 is recorded.
    record.pp = _sessionModel->gameModel() ? _sessionModel->gameModel()->ppCache()->pp() : 0;
}

void SagaLogProcessor::initBoosterEco(BoosterEcoLogSession& record, const BoosterEcoLogParams& reward) const {
    if (const auto player = _sessionModel->gameModel()) {
        // Rewarded boosters are counted here on top of the owned ones, unlike in the other
        // records. Without a game model the total is left alone.
        record.booster = boostersOwned() + player->rewardedBoostersInventory()->totalBoostersCount();
    }
    // The caller must supply a booster, since its id is read directly.
    record.booster_id = reward.booster->id();
    record.delta_booster = reward.delta;
}

bool SagaLogProcessor::fillEndGridLogSession(const FillEndGridLogParam& end) {
    const DataSession& session = *_sessionModel->current();
    // Both the grid and its solution are needed by the steps below. If either is absent, this
    // warns and returns false before the grid or step record is touched.
    if (!session.boGrid() || !session.hasSolution()) {
        warning(session.boGrid() ? "Solver could not return a valid gridInfo!" : "No bo grid available on end grid!");
        return false;
    }
    initGridSkillsLogsSession(grid());
    grid().setIsBonusBox(isBonusContext());
    // Reads what the grid is, such as its size, difficulty and limits; fillPlay then adds how it
    // was played.
    fillSolution(grid());
    fillPlay(grid(), end);
    // Must follow fillPlay, which reads the frame rate that this clears.
    _sessionModel->gameplayTimeController()->clearFps();
    // Needs the finished grid record and must run once per grid, as a second call would add the
    // same totals again.
    addGridToStep();
    reportGridEnded();
    return true;
}

void SagaLogProcessor::fillSolution(EndGridLogsSession& record) const {
    const DataSession& session = *_sessionModel->current();
    record.is_solvable = isSolvable(session);
    record.actual_difficulty = difficultyOf(session);
    record.expected_difficulty = session.boGrid()->expectedDifficulty();
    record.distrib_id = session.boGrid()->distribId();
    record.width = session.currentGrid().width5();
    record.height = session.currentGrid().height5();
    // A width of 5 gives 0, 10 gives 1 and 15 gives 2.
    record.grid_size = record.width / CELLS_PER_SIZE_CLASS - 1;
    record.index_in_step = session.gridScopeIdx();
    record.time_limit = _sessionModel->tuningController()->timeLimit();
    record.trap_value_expected = _sessionModel->tuningController()->dpHit();
}

void SagaLogProcessor::fillPlay(EndGridLogsSession& record, const FillEndGridLogParam& end) const {
    const Grid& board = _sessionModel->current()->currentGrid();
    record.game_won = gameWonCode(end);
    record.stars_won = starsWon();
    record.hp_end = end.hpEnd;
    record.end_dp = _sessionModel->dps();
    record.num_traps_found = board.totalErrosCount();
    record.num_crosses = board.countBlocsOfBasicType(ReferenceGrid::FLAG);
    // The outcome is passed along because the count depends on whether the grid was won.
    record.num_solved = board.numSolved(end.won);
    record.time = _sessionModel->elapsedTime();
    record.actual_time = toUint32(_sessionModel->actualElapsedTime());
    // These two counters live in the model rather than in the record, so replacing the record does
    // not reset them.
    record.used_extratime = _logModel->nbExtraTime;
    record.used_medikit = _logModel->nbMedikit;
    record.fps = _sessionModel->gameplayTimeController()->fps();
    record.display_mode = FullScreen::instance().active();
}

void SagaLogProcessor::addGridToStep() const {
    // Sums over the grids of the step: times of 90 and 60 leave 150.
    step().num_traps_found += grid().num_traps_found;
    step().num_solved += grid().num_solved;
    step().stars_won += grid().stars_won;
    step().time += grid().time;
    // Assigned, not added, so the step ends with the lives left after its latest grid.
    step().hp_end = grid().hp_end;
}

void SagaLogProcessor::reportGridEnded() const {
    const EndGridLogsSession& record = grid();
    const MapState& maps = _sessionModel->progressController()->map();
    // Reads the record that was just filled. Its indexes start at 0 and the event's at 1: an
    // index_in_step of 2 is reported as 3, and the step's index across the maps is raised by 1 in
    // the same way.
    TamselAppEventManager::instance().logGridEnded(
        {.numSolved = static_cast<int>(record.num_solved),
         .numTrapsFound = static_cast<int>(record.num_traps_found),
         .numBoosterUsed = record.boostsUsedCount,
         .level = maps.globalStepIndex(_sessionModel->currentMap(), record.step_index) + 1,
         .indexInStep = static_cast<int>(record.index_in_step) + 1,
         .gridSize = static_cast<int>(record.width),
         .gameResult = static_cast<int>(record.game_won),
         .starsWon = static_cast<int>(record.stars_won)});
}

const EndStepLogsSession& SagaLogProcessor::fillEndStepLogSession() {
    const auto progress = _sessionModel->progress();
    // Taken from the saved progress of the current step; 0 if there is no progress or no entry for
    // the step.
    step().step_tries = progress ? progress->stepTries().at(_sessionModel->current()->localScopeIdx()).value_or(0) : 0;
    return BaseLogProcessor::fillEndStepLogSession();
}

const BoosterUseLogSession& SagaLogProcessor::fillBoosterUseLogSession(const BoosterUseLogParam& use) {
    // The same record serves each booster use, so the returned reference shows the latest use and
    // is overwritten by the next.
    BoosterUseLogSession& record = _logModel->useBoosterLogSession;
    initGridLogsSession(record);
    fillBoard(record, *_sessionModel->current());
    fillRemainingTimes(record);
    record.booster_id = use.boosterId;
    record.booster = boostersOwned();
    // Both counts come from the open end-of-grid record, so they cover what has been noted for
    // this grid, and for this booster alone.
    record.num_boosters_used = countOf(grid().boosts_used, use.boosterId);
    record.num_boosters_bought = countOf(grid().boosts_bought, use.boosterId);
    if (!settingsContext().isSmartLayout) {
        record.is_max_reached = isMaxReached();
    }
    record.is_forced_booster = use.isForced;
    record.during_prompt = use.duringPrompt;
    record.from_prompt = use.fromPrompt;
    return record;
}

void SagaLogProcessor::fillRemainingTimes(BoosterUseLogSession& record) const {
    // Time already passed is not shown as negative: with a limit of 120, 45 elapsed leaves 75, and
    // 150 elapsed leaves 0. The elapsed time is read once, so the four values below agree with
    // each other.
    const auto remaining = [elapsed = _sessionModel->elapsedTime()](int limit) { return std::max(0, limit - elapsed); };
    const bool timed = _sessionModel->current()->boGrid()->hasTimeLimit();
    // A grid without star times takes its limits from a default StarTimeData.
    const StarTimeData stars = starTimes().value_or(StarTimeData());
    // A tuning limit may exist for an untimed grid, so the grid itself decides whether it applies.
    record.remaining_time_timer = timed ? remaining(_sessionModel->tuningController()->timeLimit()) : 0;
    record.remaining_time_1_star = remaining(stars.star1Time);
    record.remaining_time_2_stars = remaining(stars.star2Time);
    record.remaining_time_3_stars = remaining(stars.star3Time);
}

std::optional<StarTimeData> SagaLogProcessor::starTimes() const {
    const DataSession& session = *_sessionModel->current();
    // Star times held by a session of another grid type are ignored, which also keeps starsWon at
    // 0 there.
    return session.gridType() == SessionModelDefs::GRID_STAR ? session.starTimeData() : std::nullopt;
}

int SagaLogProcessor::starsWon() const {
    const auto times = starTimes();
    // A grid left or lost before it is finished earns no stars, whatever the score.
    const bool earned = times && _sessionModel->current()->isFinished();
    return earned ? times->getStarsWon(_gameplaySessionController->currentScore()) : 0;
}

int SagaLogProcessor::sagaLevel(int sagaId) const {
    return _sessionModel->progressController()->season().sagaLevel(sagaId);
}

int SagaLogProcessor::boostersOwned() const {
    const auto player = _sessionModel->gameModel();
    // Gives 0 while there is no game model, so callers need no check of their own.
    return player ? player->boostersInventory()->totalBoostersCount() : 0;
}

bool SagaLogProcessor::isMaxReached() const {
    // Compares for equality: with a level of 12, step 12 gives true and a replay of step 8 gives
    // false.
    return _gameplaySessionController->localScopeIdx() == _gameplaySessionController->level();
}

}
