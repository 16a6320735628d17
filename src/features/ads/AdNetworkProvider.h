#pragma once

#include "features/ads/IAdsProvider.h"

#include <array>

namespace quarrow::inline features {

/// Shows the device's ad network: interstitials for the first two zones, the rewarded video for the third. The
/// network answers by events later, and the state flags tie them to the requests.
class AdNetworkProvider final : public IAdsProvider {
public:
    static constexpr int PROVIDER_ID = 42;

    using Placements = std::array<std::string, 3>;

    AdNetworkProvider(std::string applicationKey, Placements zones);

    int providerId() const override { return PROVIDER_ID; }
    bool isSupported() const override { return true; }
    bool isAdAvailable(int zone) override;
    bool showAd(int zone, const Callback<>& finishedCallback = {}) override;
    void onBackground() override;
    void onForeground() override;

    // For tests and the developer tools.
    int curZone() const { return _curZone; }
    bool preloading() const { return _preloading; }
    bool autoLaunch() const { return _autoLaunch; }
    bool curAvailability() const { return _curAvailability; }

    void dispose() override;

private:
    void construct() override;
    void preload(int zone);
    void clear();
    void onInterstitialReady();
    void onInterstitialLoadFailed();
    void onWatched();
    void onShowFailed(const std::string& error);
    const std::string& placement(int zone) const;

    std::string _applicationKey;
    Placements _zones;
    Callback<> _finishedCallback;
    int _curZone = -1;
    bool _curAvailability = false;
    bool _autoLaunch = false;
    bool _preloading = false;
};

}
