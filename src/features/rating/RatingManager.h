#pragma once

#include "lumo/context/SOManager.h"

#include <optional>
#include <string>

namespace quarrow::inline features {

/// Counts the player's actions towards a store rating, and opens the store's review page.
class IRatingManager {
public:
    virtual ~IRatingManager() = default;

    /// True when a rating prompt is due now.
    virtual bool incrementActions() = 0;
    virtual void gotoApplicationPage() = 0;
    /// Stops counting for good.
    virtual void noMoreRating() = 0;
};

/// The rate-app counter, in the local store "rating". The application creates the one instance at start-up.
class RatingManager final : public Object, public IRatingManager {
public:
    static constexpr int ACTIONS_INTERVAL = 8;
    static constexpr int FIRST_ACTIONS_INTERVAL = 5;
    static constexpr double HOURS_INTERVAL = 24;
    static constexpr double HOURS_MILLI = 3'600'000;

    /// Throws "cannot create RatingManager singleton twice" on a second call.
    static RatingManager& create();
    /// None before create().
    static RatingManager* instance();

    void init(std::string iosAppId, int actionsInterval = ACTIONS_INTERVAL,
              int firstActionsInterval = FIRST_ACTIONS_INTERVAL, double hoursInterval = HOURS_INTERVAL);

    bool incrementActions() override;
    /// The review page of the configuration, on iOS and Android only. Nothing opens without an address.
    void gotoApplicationPage() override;
    void noMoreRating() override;

private:
    friend Maker;
    RatingManager() = default;

    /// The store, opened at init(), or at the first use before it.
    StoredRecord& store();
    Json& record();

    std::optional<StoredRecord> _record;
    int _actions = 0;
    int _actionsInterval = ACTIONS_INTERVAL;
    int _firstActionsInterval = FIRST_ACTIONS_INTERVAL;
    double _hoursInterval = HOURS_INTERVAL;
    std::string _iosAppId;
};

}
