#pragma once

#include "domain/analytics/PurchaseContext.h"
#include "platform/core/Object.h"

namespace quarrow::inline domain {

class CanvasUserInfo;
class DataSession;

/// The grid in play as other models read it.
class IRSessionModel {
public:
    virtual ~IRSessionModel() = default;

    virtual Ref<const DataSession> currentSession() const = 0;
    virtual Ref<CanvasUserInfo> userInfo() const = 0;
    virtual bool isBonusContext() const = 0;
    /// It is the last grid of its step or spot.
    virtual bool isLastGrid() const = 0;
    /// Where the player is, as the analytics and purchases record it.
    virtual PurchaseContext currentStepStruct() const = 0;
    virtual PurchaseContext currentGridInfoStruct() const = 0;
};

}
