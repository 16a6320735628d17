/*
 * Fills the place fields of the records from the current bonus box and page. Step records build on
 * the map fields, while the stored global values are filled separately and differ in places. A
 * bonus box and a page must be current whenever these methods run, as they are used unchecked.
 */
#include "domain/analytics/BonusLogProcessor.h"

#include "domain/gamedata/BoSaga.h"
#include "domain/gamedata/BoSeason.h"
#include "domain/progress/bonus/BonusBoxModel.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"

namespace quarrow::inline domain {

void BonusLogProcessor::initMapLogsSession(MapLogsSession& record) const {
    const BonusBoxModel& box = *_gameplaySessionController->currentBonusBox();
    // One less than the saga's order, so order 3 is logged as index 2; the season's order is
    // logged as it is.
    record.saga_index = box.saga()->order() - 1;
    record.saga_id = box.saga()->id();
    record.season_index = box.season()->order();
    record.map_index = _gameplaySessionController->currentPage()->pageIdx();
    record.map_id = 0;
}

void BonusLogProcessor::initStepLogsSession(StepLogsSession& record) const {
    initMapLogsSession(record);
    record.step_id = 0;
    // A negative index is logged as 0 here.
    record.step_index = std::max(0, _gameplaySessionController->localScopeIdx());
}

std::vector<std::string> BonusLogProcessor::defaultGlobalLogIds() const {
    return {GlobalLogSession::FIELD_MAP_ID, GlobalLogSession::FIELD_STEP_INDEX, GlobalLogSession::FIELD_MAP_INDEX};
}

void BonusLogProcessor::fillGlobalLogSession(GlobalLogSession& context) const {
    const BonusBoxModel& box = *_gameplaySessionController->currentBonusBox();
    const auto page = _gameplaySessionController->currentPage();
    // Not raised to 0 as in the step record: a negative index stays negative, and save then leaves
    // it out.
    context.stepIndex->value = _sessionModel->current()->localScopeIdx();
    context.stepId->value = 0;
    context.seasonIndex->value = box.season()->order();
    context.mapId->value = page->pageUniqueIdInt();
    context.mapIndex->value = page->pageIdx();
    context.sagaId->value = box.saga()->id();
    context.sagaIndex->value = box.saga()->order() - 1;
}

}
