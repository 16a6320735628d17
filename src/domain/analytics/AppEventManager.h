#pragma once

#include "platform/core/Json.h"
#include "platform/core/Object.h"

#include <functional>
#include <vector>

namespace quarrow::inline domain {

class BuyableProduct;
class IBuyable;

/// The marketing events: a few named values each, for an outside receiver. The game installs none, so they are dropped.
class AppEventManager : public Object {
public:
    using ValueNames = std::vector<std::string_view>;
    /// `values` is a list. The names, and the event's name on the platform, may be empty.
    using Receiver = std::function<void(std::string_view name, const Json& values, const ValueNames& valueNames,
                                        std::string_view platformName)>;

    static AppEventManager& instance();
    static Receiver& delegate();

    void logInitiatedCheckout(const BuyableProduct& product);
    void logPurchasedCredits(const BuyableProduct& product);
    /// Only for a good that is priced in gems.
    void logVgSale(const IBuyable& good);
    void logTutoCompleted(std::string_view contentId);
    void logLevelAchieved(std::string_view level);
    void logContentViewed(std::string_view contentType, std::string_view contentId);
    void logProductSale(double amount, std::string_view currency, std::string_view productId);

protected:
    void logAppEvent(std::string_view name, const Json& values, const ValueNames& valueNames = {},
                     std::string_view platformName = {});
    /// For a device's own marketing service. The receiver never sees what goes here.
    virtual void logMobileAppEvent(std::string_view /*name*/, const Json& /*values*/, const ValueNames& /*valueNames*/,
                                   std::string_view /*platformName*/) {}
};

}
