#pragma once

#include "platform/core/Callback.h"

namespace quarrow::inline features {

/// Something that shows ads, by zone: the end of a step, a refused starter pack, the rewarded continue.
class IAdsProvider : public Object {
public:
    virtual int providerId() const = 0;
    /// A provider that is not supported is dropped.
    virtual bool isSupported() const = 0;
    virtual bool isAdAvailable(int zone) = 0;
    /// True when the provider took the request. The callback comes once the ad counts as watched.
    virtual bool showAd(int zone, const Callback<>& finishedCallback = {}) = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

}
