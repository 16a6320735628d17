#pragma once

#include "domain/persistence/MobileCachable.h"
#include "platform/inject/Bindable.h"

#include <limits>
#include <vector>

namespace quarrow::inline domain {

class AccuracyInfo;

/// The user profile of the web edition, under the key "user". It is read and never written; on a device that key holds
/// the gem balance, so every field keeps its initial value.
class CanvasUserInfo : public MobileCachable {
public:
    /// Stages of the gems tutorial.
    static constexpr int PP_TUTO_AVAILABLE = 3;
    static constexpr int PP_TUTO_DONE = 4;

    explicit CanvasUserInfo(const Ref<CacheSerizalizer>& serializer) : MobileCachable(serializer) {}

    int currencySwitched = 0;
    Bindable<int> numPendingRewards;
    int ppBoughtFb = 0;
    int ppEarnedVideo = 0;
    /// Each entry as its JSON text.
    std::vector<std::string> pendingVg;
    double arpt = std::numeric_limits<double>::quiet_NaN();
    int arptNumSamples = 0;

    bool ppTutoPending() const { return currencySwitched < PP_TUTO_AVAILABLE; }
    bool ppTutoRequired() const { return currencySwitched == PP_TUTO_AVAILABLE; }
    bool ppTutoDone() const { return currencySwitched > PP_TUTO_AVAILABLE; }

    /// From the data store.
    double velocity() const;
    const AccuracyInfo& main() const;
    const AccuracyInfo& legendary() const;

    void init() override {}
    std::string key() const override { return "user"; }
    void fromObject(const Json& record) override;
};

}
