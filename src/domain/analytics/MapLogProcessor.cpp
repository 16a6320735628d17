/*
 * Fills in where the player stands on the maps, both in single records and in the saved global
 * context, from the session model and the static data. Filling a step starts with filling its map.
 * Without a map, the place fields stay as they were.
 */
#include "domain/analytics/MapLogProcessor.h"

#include "domain/gamedata/StaticData.h"
#include "domain/session/SessionModel.h"

namespace quarrow::inline domain {
namespace {

int seasonOrderOf(const BoMap& map) {
    return StaticData::instance().seasons().getSeasonFromId(map.seasonId())->order();
}

}

void MapLogProcessor::initMapLogsSession(MapLogsSession& record) const {
    if (const auto& map = _sessionModel->currentMap()) {
        record.saga_index = _sessionModel->currentSagaIndex();
        record.saga_id = map->sagaId();
        record.season_index = seasonOrderOf(*map);
        record.map_index = map->order();
        record.map_id = map->id();
    }
}

void MapLogProcessor::initStepLogsSession(StepLogsSession& record) const {
    initMapLogsSession(record);
    if (const auto& map = _sessionModel->currentMap()) {
        // The session's index selects a position on the map; step_index takes that position's id
        // and step_id the step placed there. Both are 0 when there is no such position.
        const auto position = map->positions().getStepById(_sessionModel->current()->localScopeIdx());
        record.step_id = position ? position->stepId : 0;
        record.step_index = position ? position->id : 0;
    }
}

const EndStepLogsSession& MapLogProcessor::fillEndStepLogSession() {
    // The type is set on the open step record before the base class completes and returns it.
    step().setStepType(_sessionModel->currentStepInfo());
    return SagaLogProcessor::fillEndStepLogSession();
}

std::vector<std::string> MapLogProcessor::defaultGlobalLogIds() const {
    return {};
}

void MapLogProcessor::fillGlobalLogSession(GlobalLogSession& context) const {
    const auto map = StaticData::instance().maps().getMapById(_sessionModel->currentMapId());
    if (!map) {
        return;
    }
    const int stepIndex = _sessionModel->current()->localScopeIdx();
    // An unknown position leaves the saved step values alone, while the season, map and saga below
    // are still written.
    if (const auto position = map->positions().getStepById(stepIndex)) {
        context.stepIndex->value = stepIndex;
        context.stepId->value = position->stepId;
    }
    context.seasonIndex->value = seasonOrderOf(*map);
    context.mapId->value = map->id();
    context.mapIndex->value = _sessionModel->currentMapIndex();
    context.sagaId->value = map->sagaId();
    context.sagaIndex->value = _sessionModel->currentSagaIndex();
}

}
