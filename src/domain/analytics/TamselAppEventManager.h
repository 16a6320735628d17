#pragma once

#include "domain/analytics/AppEventManager.h"
#include "platform/events/Event.h"

#include <optional>
#include <set>

namespace quarrow::inline domain {

class BoBooster;
class BoMap;

/// Which advertisement led to the installation.
struct InstallAttribution {
    std::string clickLabel;
    std::string network;
    std::string trackerName;
    std::string trackerToken;
    std::optional<std::string> campaign;
    std::optional<std::string> adgroup;
    std::optional<std::string> creative;
};

/// The game's own marketing events.
class TamselAppEventManager : public AppEventManager {
public:
    /// On the root of the classic layer, once `adjustData` has been set.
    static constexpr EventType<> ADJUST_DATA{"adjustData"};

    struct GridEnded {
        int numSolved = 0;
        int numTrapsFound = 0;
        int numBoosterUsed = 0;
        /// The step's number over all maps, and the grid's in its step; both from 1.
        int level = 0;
        int indexInStep = 0;
        int gridSize = 0;
        int gameResult = 0;
        int starsWon = -1;
    };

    /// The same object as AppEventManager::instance() from then on.
    static TamselAppEventManager& instance();

    void logTamselTutoCompleted() { logTutoCompleted("beb"); }
    void logBoosterUsed(const BoBooster& booster);
    void logOpenedBank(std::string_view screen, int requiredPp);
    void logGridEnded(const GridEnded& grid);
    /// Each map and page is reported once in a run.
    void logMapViewed(const BoMap& map);
    void logPageViewed(const std::string& pageId) { logFirstView("page", pageId); }
    void logCompletedEpisode(std::string_view level);
    /// Reported once for an installation.
    void logFbConnected();
    void logFue(std::string_view stageName);
    void logDisplayAd();

    std::optional<InstallAttribution> adjustData;

protected:
    static constexpr std::string_view BLOB = "BLOB";

private:
    void logFirstView(std::string_view contentType, const std::string& contentId);

    std::set<std::string> _viewedContentIds;
};

}
