/*
 * Loads a game data text into the shared StaticData and rates the last grid of each step afresh,
 * instead of reading a stored rating. The main quest's lines come before the legendary quest's.
 */
#include "pack/campaign/Curve.h"

#include "domain/gamedata/BoSaga.h"
#include "domain/gamedata/StaticData.h"
#include "domain/gamedata/StaticDataLoader.h"
#include "domain/puzzle/DifficultyComputer.h"
#include "pack/campaign/CampaignChecks.h"
#include "platform/core/Runtime.h"

#include <fmt/format.h>

namespace quarrow::pack {
namespace {

// Grids of 5 by 5 and 10 by 10 give "5x5 10x10".
std::string gridsOf(const BoStep& step) {
    std::string grids;
    for (const Ref<BoGrid>& grid : step.grids()) {
        grids += fmt::format("{}{}x{}", grids.empty() ? "" : " ", grid->width(), grid->height());
    }
    return grids;
}

}

std::string campaignCurve(const std::string& gameData) {
    const Runtime runtime;
    StaticData& data = StaticData::instance();
    data.load(make<TextStaticDataLoader>(gameData));
    std::string csv = "quest,step,map,kind,grids,side,difficulty,star_seconds\n";
    for (const auto& [quest, sagaId] : {std::pair("main", BoSaga::MAIN_SAGA_ID), {"legendary", BoSaga::HARD_SAGA_ID}}) {
        int number = 0;
        for (const Ref<BoStep>& step : stepsOfQuest(data, sagaId)) {
            // Skipped before the number is raised, so the numbers of a quest run from 1 without
            // gaps.
            if (step->grids().empty()) {
                continue;
            }
            const Ref<BoGrid>& last = step->grids().back();
            const int difficulty = DifficultyComputer::compute(last->grid().cropEmpties()).difficulty;
            // Empty for a step of another class, which then gets 0 in the last column.
            const auto star = step.as<BoRandomStep>();
            csv += fmt::format("{},{},{},{},{},{},{},{}\n", quest, ++number, step->mapId(), step->type(),
                               gridsOf(*step), last->width(), difficulty, star ? star->star1Time() : 0);
        }
    }
    return csv;
}

}
