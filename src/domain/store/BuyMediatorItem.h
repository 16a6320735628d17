#pragma once

#include "domain/store/MobileBuyableItemInfo.h"
#include "platform/core/Callback.h"
#include "platform/events/Event.h"

namespace quarrow::inline domain {

/// A purchase request, sent with "buy_event". It keeps the owners of its callbacks alive: the good that a callback
/// hands out is owed even when its popup has closed meanwhile.
class BuyMediatorItem : public Object {
public:
    /// The codes of PurchaseContext::during_grid.
    static constexpr int MAP_CONTEXT = 0;
    static constexpr int GRID_CONTEXT = 1;
    static constexpr int LOSE_CONTEXT = 2;
    static constexpr int INTRO_CONTEXT = 3;
    static constexpr int SELECTOR_CONTEXT = 4;
    static constexpr int OTHER_CONTEXT = 5;
    static constexpr int RESTORE_CONTEXT = 6;

    explicit BuyMediatorItem(const Ref<MobileBuyableItemInfo>& good, const Callback<>& onBought = {},
                             const Callback<>& onError = {})
        : mInfo(good), buyCallback(onBought.retained()), errorCallback(onError.retained()) {}

    /// The record belongs to the good's product.
    PurchaseContext& context() const { return mInfo->buyableProduct()->context; }
    void setContext(const PurchaseContext& record) { context() = record; }
    /// Notes in the context which screen is in front.
    void setScreenContext();

    const Ref<MobileBuyableItemInfo> mInfo;
    const Callback<> buyCallback;
    const Callback<> errorCallback;
    /// What a store sale owes beyond the good's own rewards, such as the good that waited for the gems.
    std::vector<MobileReward> alsoOwed;
    /// The once-chance offer's period that a sale of the offer answers.
    std::optional<int> answersPeriod;
};

}

/// The store, offers and rewards: a purchase asked for.
namespace quarrow::GameEvent {

inline constexpr EventType<Ref<BuyMediatorItem>> BUY_EVENT{"buy_event"};

}
