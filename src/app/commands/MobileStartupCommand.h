#pragma once

#include "app/commands/StartupCommand.h"

#include <optional>

namespace quarrow::inline features {
class MapSelectorScreen;
}

namespace quarrow::inline app {

/// Lands every player on the start screen. It then stays for the whole run, to follow deep links and to land the
/// player again after the saved state has been reloaded.
class MobileStartupCommand final : public StartupCommand {
private:
    /// Where the player stands.
    struct AdvanceStatus {
        int saga;
        int season;
        int map;
        int step;
        /// The steps won on that map.
        int maxstep;

        bool operator==(const AdvanceStatus&) const = default;
    };

    void internalExec() override;
    void startupLoadHandler() override;
    void updateHpRefillState() override;
    /// While the lives first-use period lasts, gives back the life of a grid that the last run left unfinished.
    void giveBackUnfinishedGridLife();

    void onInvoke(const std::vector<std::string>& arguments);
    void onSyncRequest();
    AdvanceStatus instantStatus() const;
    bool hasAdvancedSince(const AdvanceStatus& before) const;
    void landAgain(const AdvanceStatus& before);
    void rebuildSelector(const MapSelectorScreen& selector);
    void landOnMapAgain(const AdvanceStatus& before);

    bool _finishedInit = false;
    /// Taken at the last request to reload.
    std::optional<AdvanceStatus> _adv;
};

}
