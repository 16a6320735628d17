/*
 * Joins a grid record, a distribution model and the rules of a step into a playable grid. The cost
 * of a mistake is worked out once, in the constructor, from the global game data, which must
 * therefore be loaded first. The record is shared rather than copied, so setTries changes it for
 * its other users too.
 */
#include "domain/gamedata/BoGrid.h"

#include "domain/gamedata/BoRandomGrid.h"
#include "domain/gamedata/StaticData.h"
#include "lumo/errors/Warning.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>

#include <algorithm>

namespace quarrow::inline domain {
namespace {

/// About half of a grid's cells are empty, and only those can be traps.
constexpr double EMPTY_SHARE = 0.5;

// Adds a share of the traps' total damage to the base cost. A 10 by 10 grid with a global trap
// density of 0.2 and a model density of 1 has 100 * 0.5 * 0.2 = 10 traps; with health 200, a
// global ratio of 0.5 and a model ratio of 1, each mistake costs 200 * 0.5 / 10 = 10 more.
int damageOf(const BoDataGrid& record, const BoDistribModel& model) {
    const StaticGameData& global = StaticData::instance().global();
    const Distribution& traps = model.traps();
    const int base = toInt32(model.dpHitRatio() * global.dpHit());
    const int trapCount =
        roundToInt(record.width() * record.height() * EMPTY_SHARE * global.trapDensity() * traps.density);
    // A small or sparse grid can round down to no traps, and the count is a divisor below.
    if (trapCount == 0) {
        return base;
    }
    const int health = global.trapBaseDp(record.width(), record.height());
    return toInt32(base + health * global.trapRatio() * traps.ratio / trapCount * traps.density);
}

}

BoGrid::BoGrid(const Ref<BoDataGrid>& record, const Ref<BoDistribModel>& model, Params params)
    : _record(record), _model(model), _params(std::move(params)) {
    if (model) {
        _dpHit = damageOf(*record, *model);
    } else {
        warning(fmt::format("grid [ {} ] of step [ {} ] has no distrib model!", record->id(), _params.debugStepId));
    }
}

Ref<BoGrid> BoGrid::createGridFrom(const Ref<BoGrid>& refGrid, const Ref<BoDataGrid>& refData) {
    if (!refData) {
        return nullptr;
    }
    const auto model = StaticData::instance().distribs().getDistribById(refGrid->distribId());
    // The constructor computes the damage afresh from the size of refData, so the dpHit of refGrid
    // is not carried over.
    return make<BoGrid>(refData, model, refGrid->_params);
}

int BoGrid::expectedDifficulty() const {
    const auto random = _record.as<BoRandomGrid>();
    return random ? random->difficulty() : 0;
}

bool BoGrid::isBoosterDisabled(int boosterId) const {
    return std::ranges::count(_params.boostersDisabled, boosterId) > 0;
}

std::optional<Distribution> BoGrid::bonusDp() const {
    return _model ? std::optional(_model->bonusDp()) : std::nullopt;
}

std::optional<Distribution> BoGrid::bonusTime() const {
    return _model ? std::optional(_model->bonusTime()) : std::nullopt;
}

std::optional<Distribution> BoGrid::traps() const {
    return _model ? std::optional(_model->traps()) : std::nullopt;
}

const ReferenceGrid& BoGrid::required(const std::optional<ReferenceGrid>& solution) const {
    // A picture record without grid data loads without complaint; the error comes only when its
    // solution is asked for.
    if (!solution) {
        throw GameDataError(fmt::format("gamedata.json, grid {} has no grid_data", id()));
    }
    return *solution;
}

}
