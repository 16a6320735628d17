#pragma once

#include "features/ads/IAdsProvider.h"

namespace quarrow::inline lumo {
class BuiltInPopup;
}

namespace quarrow::inline features {

/// The ads of a desktop without a touch screen: a plain panel that names its zone, watched once it is closed.
class FakeAdsProvider final : public IAdsProvider {
public:
    static constexpr int PROVIDER_ID = 0;
    static constexpr double SIZE = 640;

    int providerId() const override { return PROVIDER_ID; }
    bool isSupported() const override { return true; }
    bool isAdAvailable(int /*zone*/) override { return true; }
    bool showAd(int zone, const Callback<>& finishedCallback = {}) override;
    void onBackground() override {}
    void onForeground() override {}

private:
    Ref<BuiltInPopup> _popup;
};

}
