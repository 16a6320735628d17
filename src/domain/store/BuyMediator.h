#pragma once

#include "domain/store/BuyMediatorItem.h"
#include "platform/inject/Injected.h"

#include <deque>

namespace quarrow::inline domain {

class GenericVirtualGood;
class PpModel;

/// The good that the player last tried to buy with gems, which the starter gem offer would hand over with its pack.
struct ItemOfferHelper {
    /// Keeps only lives, continues and boosters.
    void attach(const Ref<MobileBuyableItemInfo>& good);

    Ref<MobileBuyableItemInfo> item;
};

/// Serves the requests of "buy_event" one at a time: it has each product bought, calls the requester back, shows the
/// outcome through the ShopFront and logs it. It does the same for purchases that the store reports by itself.
class BuyMediator : public Object {
public:
    static ItemOfferHelper& itemOffer();

    void wire(Wiring& wiring) override;

private:
    void request(const Ref<BuyMediatorItem>& item);
    /// Pays for a good that the store does not sell, beside the queue.
    void settleAtOnce(const Ref<BuyMediatorItem>& item);
    /// The gems of the sale would pass the most that the balance holds.
    bool passesTheGemCap(const BuyMediatorItem& item) const;
    void launchHead();
    void watch(BuyableProduct& product);
    /// Ends the head request with one of its callbacks, or none, and launches the next.
    Ref<BuyMediatorItem> finishHead(const Callback<>& callback);

    void onDelivered(const SaleAnswer& answer);
    void onFailed();
    void onUnanswered(const SaleAnswer& answer);
    void onUnsaved();
    void onInitiated();
    void watchRestored(const Ref<BuyableProduct>& product);
    void onRestored(Event& event);
    void adoptPurchase(const Ref<BuyableProduct>& product);
    void openBank(const Ref<GenericVirtualGood>& good);

    Injected<EventDispatcher> _dispatcher;
    Injected<PpModel> _ppModel;
    /// The head is being bought.
    std::deque<Ref<BuyMediatorItem>> _requests;
    /// The request made for an order that the store sends by itself, while it is delivered.
    Ref<BuyMediatorItem> _adopted;
};

}
