/*
 * Turns the session's two scope indices, a map id and a step index, into the game data's step, and
 * answers from it which grids, base type and star times apply. The step is looked up on first use
 * and then kept, while the map's pack name is looked up at each call.
 */
#include "domain/session/MapDataSession.h"

#include "domain/gamedata/StaticData.h"
#include "domain/session/SessionModelDefs.h"
#include "lumo/errors/Error.h"

#include <fmt/format.h>

namespace quarrow::inline domain {
namespace {

// The map's positions turn the index into a step id, which then finds the step. An unknown map and
// an unknown index raise the same error.
Ref<BoStep> findStep(int mapId, int stepIndex) {
    const StaticData& data = StaticData::instance();
    const Ref<BoMap> map = data.maps().getMapById(mapId);
    const auto position = map ? map->positions().getStepById(stepIndex) : std::nullopt;
    if (!position) {
        throw Error(fmt::format("there is no step {} on map {}", stepIndex, mapId));
    }
    if (Ref<BoStep> step = data.steps().getStepById(position->stepId)) {
        return step;
    }
    throw Error(fmt::format("bo step not found for id {}", position->stepId));
}

}

Ref<BoStep> MapDataSession::boStep() const {
    if (globalScopeIdx() < 0 || localScopeIdx() < 0) {
        return nullptr;
    }
    if (!_boStep) {
        _boStep = findStep(globalScopeIdx(), localScopeIdx());
    }
    return _boStep;
}

const DataSession::Grids& MapDataSession::allGrids() const {
    static const Grids NONE;
    // The call in the condition also fills _boStep, which is why the member can be read directly
    // after it.
    return boStep() ? _boStep->grids() : NONE;
}

int MapDataSession::gridBaseType() const {
    return boStep().is<BoRandomStep>() ? SessionModelDefs::GRID_STAR : SessionModelDefs::GRID_TREASURE;
}

// Only a random step carries star times.
std::optional<StarTimeData> MapDataSession::starTimeData() const {
    const auto step = boStep().as<BoRandomStep>();
    return step ? std::optional(step->starTimeData()) : std::nullopt;
}

std::string MapDataSession::worldName() const {
    const Ref<BoMap> map = StaticData::instance().maps().getMapById(globalScopeIdx());
    return map ? map->pack() : "";
}

}
