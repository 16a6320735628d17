/*
 * Sends game events on as marketing events, with their values in a JSON array matched by position
 * to a list of parameter names. First views of maps and pages are filtered through a set of ids
 * held in memory, so the filter starts empty in each run. The Facebook connection is instead
 * marked in the saved state, which outlasts the run.
 */
#include "domain/analytics/TamselAppEventManager.h"

#include "domain/gamedata/BaseItemInfo.h"
#include "domain/gamedata/BoMap.h"
#include "domain/persistence/TamselDataStore.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {

TamselAppEventManager& TamselAppEventManager::instance() {
    // The cast gives null both when nothing is registered and when the registered manager is of
    // another type; either way a new one is registered below.
    if (auto* shared = dynamic_cast<TamselAppEventManager*>(Runtime::find<AppEventManager>())) {
        return *shared;
    }
    return Runtime::emplace<AppEventManager, TamselAppEventManager>();
}

void TamselAppEventManager::logBoosterUsed(const BoBooster& booster) {
    logAppEvent("logBoosterUsed", Json::array({booster.id(), booster.name()}), {"ContentID", "Description"},
                "USED_BOOSTER");
}

void TamselAppEventManager::logOpenedBank(std::string_view screen, int requiredPp) {
    logAppEvent("logOpenedBank", Json::array({screen, requiredPp}), {"Screen", "RequiredPp"}, "OPENED_BANK");
}

void TamselAppEventManager::logGridEnded(const GridEnded& grid) {
    const Json details{{"num_traps_found", grid.numTrapsFound},
                       {"num_booster_used", grid.numBoosterUsed},
                       {"level", grid.level},
                       {"grid_size", grid.gridSize},
                       {"index_in_step", grid.indexInStep},
                       {"game_result", grid.gameResult},
                       {"stars_won", grid.starsWon}};
    // The solved count is a parameter of its own; everything else travels as one JSON object under
    // the BLOB name.
    logAppEvent("logGridEnded", Json::array({grid.numSolved, details}), {"num_solved", BLOB}, "ENDED_GRID");
}

void TamselAppEventManager::logMapViewed(const BoMap& map) {
    logFirstView("map", std::to_string(map.id()));
}

void TamselAppEventManager::logFirstView(std::string_view contentType, const std::string& contentId) {
    // insert() yields true only for an id that was not yet in the set.
    if (_viewedContentIds.insert(contentId).second) {
        logContentViewed(contentType, contentId);
    }
}

void TamselAppEventManager::logCompletedEpisode(std::string_view level) {
    logAppEvent("logCompletedEpisode", Json::array({level}), {"ContentID"}, "COMPLETED_EPISODE");
}

void TamselAppEventManager::logFbConnected() {
    TamselDataStore& store = TamselDataStore::instance();
    auto& connected = store.tamselState().mobileFbConnected;
    if (connected.value()) {
        return;
    }
    // Stored and flushed before the event goes out, so that a later call, even after a restart,
    // returns early.
    connected.setValue(true);
    store.save();
    store.flush();
    logMobileAppEvent("COMPLETED_REGISTRATION", Json::array(), {"stage_name"}, {});
}

void TamselAppEventManager::logFue(std::string_view stageName) {
    logMobileAppEvent("FUE_STAGE", Json::array({stageName}), {"stage_name"}, {});
}

void TamselAppEventManager::logDisplayAd() {
    Log::debug("fake logDisplayAd");
}

}
