/*
 * Prepares the damage and time tunings for one player and grid, then derives the grid's hit
 * damage, time limit and mode from them. For each grid preinit runs first: it classifies the
 * player, picks and initialises the tunings, and notes whether the grid is a bonus one. init then
 * reads that state. The damage tunings live in a Runtime object shared by the controllers, so
 * initialising one changes it for whoever else holds it.
 */
#include "domain/tuning/TuningController.h"

#include "domain/gamedata/StaticData.h"
#include "domain/persistence/CanvasUserInfo.h"
#include "domain/persistence/datastore/AccuracyInfo.h"
#include "domain/progress/MapState.h"
#include "domain/tuning/SkillClasses.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>

namespace quarrow::inline domain {
namespace {

constexpr double TIME_DOOBER_VALUE = 1.8;
constexpr double HARD_PROBA = 0.15;
/// Later seasons play like this one.
constexpr int LAST_TUNED_BONUS_SEASON = 2;
constexpr int FIRST_MEDIUM_MAP_ORDER = 7;

/// The damage tunings, which all controllers share.
struct DpTunings {
    std::shared_ptr<DpTuning> maps = std::make_shared<AffineDpTuning>(1.2, 0.6, 0.8, HARD_PROBA);
    std::map<std::string, std::shared_ptr<DpTuning>> bonus{
        {"M1", std::make_shared<BonusCyclicAffineDpTuning>(1.2, 0.27, 0.5599999999999999, HARD_PROBA)},
        {"M2", std::make_shared<BonusCyclicAffineDpTuning>(1.32, 0.24, 0.52, HARD_PROBA)},
        {"L1", std::make_shared<BonusCyclicAffineDpTuning>(1.44, 0.21, 0.48, HARD_PROBA)},
        {"L2", std::make_shared<BonusCyclicAffineDpTuning>(1.56, 0.18, 0.4, HARD_PROBA)},
    };
};

std::shared_ptr<DpTuning> dpTuningFor(const TuningRequest& request) {
    const DpTunings& tunings = Runtime::get<DpTunings>();
    if (!request.isBonus) {
        return tunings.maps;
    }
    // Season index 0 becomes 1, and every index from 1 up becomes 2, so index 4 in the legendary
    // quest gives "L2". A negative index would build a key such as "M0", for which at() throws.
    const int season = std::min(request.seasonIndex + 1, LAST_TUNED_BONUS_SEASON);
    return tunings.bonus.at(fmt::format("{}{}", request.isLegendary ? 'L' : 'M', season));
}

AccuracyProfile profileOf(const TuningRequest& request) {
    // Without a user record the remaining fields keep their defaults: an efficiency of 100, no
    // spending, not a payer.
    AccuracyProfile player{.sagaLevel = request.mapCompleteCount * MapState::STEP_PER_MAP + request.localLevel,
                           .accountAge = request.accountAge,
                           .legendary = request.isLegendary,
                           .replay = request.isReplay};
    if (const Ref<CanvasUserInfo>& user = request.userInfo) {
        const AccuracyInfo& skill = request.isLegendary ? user->legendary() : user->main();
        player.accuracy = skill.accuracy();
        player.efficiency = skill.efficiency() * 100;
        // The divisors are floating-point so that fractions count: 25 bought and 50 earned give
        // 2.5 + 1 = 3.5, which is past the limit of 3 in reliefOf.
        player.spending = user->ppBoughtFb / 10.0 + user->ppEarnedVideo / 50.0;
        player.payer = user->ppBoughtFb > 0;
    }
    return player;
}

TuningController::Mode modeOf(const BoMap& map) {
    const StaticData& data = StaticData::instance();
    if (data.sagas().getSagaFromId(map.sagaId())->isHardcore()) {
        return TuningController::HARD_MODE;
    }
    // Both conditions must hold: a map of order 6 in a season of order 1 is easy, while order 7
    // there, or order 6 in a season of order 2, is medium.
    const bool isEarly =
        data.seasons().getSeasonFromId(map.seasonId())->order() <= 1 && map.order() < FIRST_MEDIUM_MAP_ORDER;
    return isEarly ? TuningController::EASY_MODE : TuningController::MEDIUM_MODE;
}

// Hard and medium grids share the factor 1.05. A limit of 100 seconds comes to 110 on an easy map
// and stays 100 on a bonus grid.
double timeFactorOf(TuningController::Mode mode) {
    return mode == TuningController::EASY_MODE ? 1.1 : mode == TuningController::BONUS_MODE ? 1 : 1.05;
}

}

// Starting from the shared map tuning means playerDpTuning() has an object to return before the
// first preinit.
TuningController::TuningController()
    : _playerDpTuning(Runtime::get<DpTunings>().maps), _playerTimeTuning(TIME_DOOBER_VALUE) {}

void TuningController::preinit(const TuningRequest& request) {
    _isBonus = request.isBonus;
    const AccuracyProfile player = profileOf(request);
    const std::optional<int> accuracyClass = request.userInfo ? accuracyClassOf(player) : +DpTuning::MEDIUM_HIGH;
    // A user whose accuracy is not a number has no class: the code is then UNKNOWN_SKILL, while
    // the damage tuning below is given MEDIUM_LOW.
    _tuningCode = accuracyClass ? correctedAccuracyClass(*accuracyClass, player) : UNKNOWN_SKILL;

    TuningInputs inputs{.skill = accuracyClass ? _tuningCode : DpTuning::MEDIUM_LOW,
                        .legendary = request.isLegendary,
                        .mapIndex = request.mapIndex % BoSeason::MAPS_PER_SEASON,
                        .stepIndex = request.stepIndex,
                        .timed = request.isTimed,
                        .gridType = request.gridType,
                        .payer = player.payer,
                        .accountAge = request.accountAge,
                        .bonus = request.isBonus};
    _playerDpTuning = dpTuningFor(request);
    _playerDpTuning->init(inputs);

    const auto velocityClass = request.userInfo ? velocityClassOf(request.userInfo->velocity()) : std::nullopt;
    // The same inputs serve both tunings, and skill changes meaning between them. This must stay
    // after the damage tuning's init, which needs the accuracy class in that field.
    inputs.skill = velocityClass.value_or(TimeTuning::AVERAGE_SLOW);
    _playerTimeTuning.init(inputs);
}

void TuningController::init(const Ref<BoMap>& map, const Ref<BoGrid>& grid) {
    _initialized = true;
    // The bonus flag comes from preinit, and testing it first is what lets the map be null for a
    // bonus grid.
    _mode = _isBonus ? BONUS_MODE : modeOf(*map);
    _dpHit = roundToInt(grid->dpHit() * _playerDpTuning->trapValue());
    // This overwrites the limit, so time given through addTimeToLimit counts only when added after
    // init.
    _timeLimit = toInt32(grid->timeLimit() * timeFactorOf(_mode));
}

// The entry is replaced for all controllers that share the tunings. The new tuning is not
// initialised here; preinit does so when it picks that key.
void TuningController::useBonusTuning(const std::string& key, const std::shared_ptr<DpTuning>& tuning) {
    Runtime::get<DpTunings>().bonus[key] = tuning;
    _playerDpTuning = tuning;
}

}
