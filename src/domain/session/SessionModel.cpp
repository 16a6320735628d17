/*
 * Reports and saves what happens in play, and describes the player's place for texts, analytics
 * and purchases. Nearly every answer has two forms, one for a map's step and one for a bonus spot,
 * and isBonusContext() picks between them. The saving methods send log events through the
 * dispatcher and hand state names, with a record where there is one, to saveProgress(). The place
 * records build on each other: a map's fields first, then the step's, then the grid's.
 */
#include "domain/session/SessionModel.h"

#include "domain/analytics/LogEvent.h"
#include "domain/gamedata/StaticData.h"
#include "domain/player/GameModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModelDefs.h"
#include "domain/tutorial/TutorialGate.h"
#include "lumo/i18n/Translate.h"
#include "platform/inject/Wiring.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

using namespace SessionModelDefs;

constexpr int SCORE_PER_SECOND = 10;
constexpr int UNSPECIFIED = -1;

Ref<BoSaga> sagaOf(const BoMap& map) {
    return SeasonState::sagaIdToSaga(map.sagaId());
}

Ref<BoSeason> seasonOf(const BoMap& map) {
    return SeasonState::seasonIdToSeason(map.seasonId());
}

}

void SessionModel::construct() {
    BaseSessionModel::construct();
    _hpNotifAvailable = make<BuiltInTypeCache<bool>>(_serializer, "hp_notif_available", false);
}

void SessionModel::wire(Wiring& wiring) {
    BaseSessionModel::wire(wiring);
    wiring.inject(_gameModel, "gameModel");
}

void SessionModel::saveEndOfGrid(int hpEnd, bool won, LoseType loseCode) {
    _dispatcher->bubble(LogEvent::END_GRID_FILL, {hpEnd, won, loseCode});
    // The state name tells bonus grids from map grids; the record itself carries whether the grid
    // was won.
    saveProgress({isBonusContext() ? STATE_END_BONUS_GRID : STATE_END_GRID}, endOfGridRecord(won));
    if (!won) {
        _dispatcher->bubble(LogEvent::END_STEP_INC_HP_LOST);
    }
}

// The treasure state is added only for new progress on a treasure step. A replay, or a call
// without sendOg, still saves, but with an empty list of states.
void SessionModel::endStep(bool sendOg) {
    std::vector<std::string> states;
    if (const Ref<BoStep> step = currentStepInfo()) {
        _dispatcher->bubble(LogEvent::END_STEP_SET_TYPE, step);
        if (sendOg && _scope->isNewProgress() && step.is<BoTreasureStep>()) {
            states.emplace_back(STATE_TREASURE_FOUND);
        }
    }
    _progressController->save();
    _dispatcher->bubble(LogEvent::END_STEP);
    saveProgress(std::move(states));
}

void SessionModel::saveIconVideoOfferAvailable() {
    // Reads the old flag and sets it in one step, so later calls do nothing. The flag is a plain
    // member and starts out false with each new model.
    if (!std::exchange(_videoIconSaved, true)) {
        _serializer->saveAllCaches(SyncParams{.state = {STATE_VIDEO_ICON_DISPLAYED}});
    }
}

Json SessionModel::endOfGridRecord(bool won) const {
    const DataSession& session = *current();
    // A preliminary grid is followed by others in its step, so it never counts as a first win and
    // carries no bonus progression.
    const bool isLast = !session.isPreliminary();
    const PurchaseContext place = mapStepStruct();
    // A negative previous score stands for none so far.
    Json record{{"is_first_win", isLast && _scope->previousScore() < 0},
                {"game_won", won},
                {"num_solved", session.currentGrid().numSolved(won)},
                {"grid_type", session.gridType()},
                {"stars_won", starsWon()},
                {"first_try", isNewProgress()},
                {"map_id", place.map_id},
                {"saga_id", place.saga_id},
                {"step_id", place.step_id},
                {"num_traps_found", session.currentGrid().totalErrosCount()},
                {"time", elapsedTime()},
                {"grid_id", session.boGrid()->id()}};
    if (!isBonusContext()) {
        // Indices start at 0, so in a map of 15 steps the last is 14. Outside the bonus context a
        // current map must exist here. The signed std::ssize keeps an empty list at -1 instead of
        // wrapping around.
        record["last_step_in_map"] = session.localScopeIdx() == std::ssize(currentMap()->positions().steps()) - 1;
    }
    if (isLast) {
        record["bonus_progression"] = bonusProgression();
    }
    return record;
}

// Stars need star times, the last grid of the step, and a finished grid; otherwise the result is
// 0.
int SessionModel::starsWon() const {
    const std::optional<StarTimeData> starTimes = current()->starTimeData();
    if (!starTimes || current()->isPreliminary() || !current()->isFinished()) {
        return 0;
    }
    // A bonus spot is rated by the play scope's score, a map step by its time: 95 seconds become a
    // score of 950.
    const int score = isBonusContext() ? _scope->currentScore() : elapsedTime() * SCORE_PER_SECOND;
    return starTimes->getStarsWon(static_cast<std::uint32_t>(score));
}

Json SessionModel::bonusProgression() const {
    const BonusBoxState& bonus = _progressController->bonusbox();
    return {{"num_main_spots", bonus.spotsOfSaga(SeasonState::mainSaga())},
            {"num_leg_spots", bonus.spotsOfSaga(SeasonState::legSaga())},
            {"num_main_stars", bonus.starsOfSaga(SeasonState::mainSaga())},
            {"num_leg_stars", bonus.starsOfSaga(SeasonState::legSaga())}};
}

std::string SessionModel::getTitleOfMap() const {
    // Relies on a current spot in the bonus context and on a current step elsewhere, as neither is
    // tested.
    return isBonusContext() ? _scope->currentSpot()->label() : currentStepInfo()->label();
}

std::string SessionModel::getSubtitleOfMap(int globalScopeIdx, int localScopeIdx, int gridScopeIdx) const {
    // In the bonus context the page supplies the whole text and the three arguments are ignored.
    if (isBonusContext()) {
        return Z_("- %1 %2", _scope->currentPage()->title(), _scope->currentPage()->subtitle());
    }
    const Ref<BoMap> map = globalScopeIdx == UNSPECIFIED ? currentMap() : MapState::mapIdToMap(globalScopeIdx);
    const int stepIndex = localScopeIdx < 0 ? _scope->localScopeIdx() : localScopeIdx;
    // The index counts from 0 and the shown level from 1.
    const int level = _progressController->map().globalStepIndex(map, stepIndex) + 1;
    // This form wins over the grid number: once it applies, a given gridScopeIdx no longer shows.
    if (!TutorialGate::instance().isTutorialMap() && TutorialState::EoFUE()) {
        return Z_("- Level\u00A0#\u00A0%1 %2", level, getSagaSeasonLabel(map));
    }
    if (gridScopeIdx == UNSPECIFIED) {
        return Z_("- Level\u00A0#\u00A0%1\u00A0-", level);
    }
    const int gridCount = static_cast<int>(currentStepInfo()->grids().size());
    // The grid index counts from 0 as well, so index 0 in a step of three grids reads "Grid 1 of
    // 3".
    return Z_("- Level\u00A0#\u00A0%1 - Grid\u00A0%2 of\u00A0%3\u00A0-", level, gridScopeIdx + 1, gridCount);
}

std::string SessionModel::getSagaSeasonLabel(const Ref<BoMap>& map) const {
    // Falls back to the current map, and the label is empty if there is none either.
    const Ref<BoMap>& named = map ? map : currentMap();
    return named ? SeasonState::getSagaSeasonLabelStr(sagaOf(*named), seasonOf(*named)) : "";
}

std::string SessionModel::getTooltipText(int type) const {
    switch (type) {
    case TOOLTIP_MAP_STARS:
        return _("Episode's number of stars");
    case TOOLTIP_SEASON_STARS:
        return Z_("%1 Quest Season\u00A0%2 number of stars", sagaOf(*currentMap())->displayName(),
                  seasonOf(*currentMap())->order());
    case TOOLTIP_TREASURES:
        // The gallery can show another season than the one in play, so its own ids take precedence
        // over the current map.
        if (!shownInGallery) {
            return _("Episode's number of treasures");
        }
        return Z_("%1 Quest Season\u00A0%2 number of treasures",
                  SeasonState::sagaIdToSaga(shownInGallery->sagaId)->displayName(),
                  SeasonState::seasonIdToSeason(shownInGallery->seasonId)->order());
    default:
        return "";
    }
}

PurchaseContext SessionModel::currentStepStruct() const {
    return isBonusContext() ? bonusStepStruct() : mapStepStruct();
}

PurchaseContext SessionModel::currentGridInfoStruct() const {
    PurchaseContext context = currentStepStruct();
    // Without a grid the step's record is returned as it is, with the grid fields left at their
    // defaults.
    if (const Ref<BoGrid>& grid = current()->boGrid()) {
        context.grid_id = grid->id();
        context.grid_index = current()->gridScopeIdx();
        // 0 marks pixel art and 1 every other type.
        context.generation_type = grid->type() == BoDataGrid::TYPE_PIXEL_ART ? 0 : 1;
        context.grid_type = current()->gridType();
    }
    return context;
}

// The map must not be empty, and its saga and season must be found, since all three are
// dereferenced untested.
PurchaseContext SessionModel::selectedMapStruct(const Ref<BoMap>& map) {
    return {.season_index = seasonOf(*map)->order(),
            .saga_id = map->sagaId(),
            .saga_index = sagaOf(*map)->order(),
            .map_id = map->id(),
            .map_index = map->order()};
}

PurchaseContext SessionModel::mapStepStruct() const {
    // Without a current map the record starts from defaults, and the fields below are still filled
    // in.
    PurchaseContext context = currentMap() ? selectedMapStruct(currentMap()) : PurchaseContext();
    const Ref<BoStep> step = currentStepInfo();
    const Ref<MapProgressSession> record = progress();
    // Must follow the line that builds the context, because it replaces the saga index that
    // selectedMapStruct() put there.
    context.saga_index = currentSagaIndex();
    context.step_id = step ? step->id() : 0;
    context.step_index = activeStepIndex();
    // True when the step in play is the one at which the player's saved level stands; without a
    // saved record it is false.
    context.is_max_reached = record && _scope->localScopeIdx() == record->level();
    return context;
}

// Valid only while a bonus box and page are current. The step id keeps its default, as a spot is
// told by its index alone.
PurchaseContext SessionModel::bonusStepStruct() const {
    const BonusBoxModel& box = *_scope->currentBonusBox();
    return {.season_index = box.season()->id(),
            .saga_id = box.saga()->id(),
            .saga_index = box.saga()->order() - 1,
            .map_id = _scope->currentPage()->pageUniqueIdInt(),
            .map_index = _scope->currentPage()->pageIdx(),
            .step_index = _scope->localScopeIdx(),
            .is_max_reached = _scope->localScopeIdx() == _scope->level()};
}

}
