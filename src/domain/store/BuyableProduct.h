#pragma once

#include "domain/analytics/PurchaseContext.h"
#include "domain/store/StorePurchase.h"
#include "platform/events/EventDispatcher.h"

#include <limits>
#include <map>

namespace quarrow::inline domain {

/// Which sale an outcome of a purchase is about, carried by the product's events.
struct SaleAnswer {
    /// The sale's number in this run; 0 for an order that no sale of this run asked for.
    std::uint64_t sale = 0;
    /// The tag of the sale, whose written terms its order delivers; empty for a sale without them.
    std::string tag;
    /// Whether the sale is the one being bought, at the head of the queue, rather than one that the queue gave up
    /// waiting for, or an order that the store sends by itself.
    bool current = true;
};

/// One product as the store knows it. Its events tell how a purchase of it goes.
class BuyableProduct : public EventDispatcher {
public:
    static constexpr EventType<> PENDING_BUY{"pending_buy"};
    static constexpr EventType<> BUY_INITIATED{"buy_initiated"};
    static constexpr EventType<SaleAnswer> BUY_SUCCESSFUL{"buy_successful"};
    static constexpr EventType<SaleAnswer> BUY_FAILED{"buy_failed"};
    /// The store has not answered in time; it may still sell.
    static constexpr EventType<SaleAnswer> BUY_UNANSWERED{"buy_unanswered"};
    /// What the sale owes could not be written, so the store was not asked.
    static constexpr EventType<SaleAnswer> BUY_UNSAVED{"buy_unsaved"};
    static constexpr EventType<> INFO_RECEIVED{"info_received"};

    explicit BuyableProduct(std::string productId, bool consumable = false)
        : _productId(std::move(productId)), _consumable(consumable) {}

    const std::string& productId() const { return _productId; }
    bool consumable() const { return _consumable; }
    bool infoReceived() const { return _infoReceived; }
    /// The number that ends the id. Throws for an id that has none.
    int baseItemId() const;
    bool hasBaseItemId() const;
    int displayAmountInt() const;
    /// The JSON text and the value of the receipt, from the delivery of a store purchase until its confirmation.
    const std::optional<std::string>& receipt() const { return _receipt; }
    Json receiptObj() const;

    /// Goes straight to the purchase queue. The game sends "buy_event" instead, which also shows the outcome.
    void buy();
    /// Delivers the purchase.
    void buyVerified(const SaleAnswer& answer = {});
    /// Confirms a delivered purchase with the store, once.
    void buyProcessed();

    // For the purchase controller.
    void buyInitiated();
    void buySuccessful(const std::optional<StorePurchase>& purchase, const SaleAnswer& answer = {});
    void buyFailed(const SaleAnswer& answer = {}) { dispatch(BUY_FAILED, answer); }
    void buyUnanswered(const SaleAnswer& answer) { dispatch(BUY_UNANSWERED, answer); }
    void buyUnsaved(const SaleAnswer& answer) { dispatch(BUY_UNSAVED, answer); }
    /// Takes this product's entry from the store's details; false when there is none.
    bool productInfoReceived(const Json& answer);

    // From the store.
    std::string title;
    std::string description;
    /// The price as the player reads it.
    std::optional<std::string> price;
    double priceValue = std::numeric_limits<double>::quiet_NaN();
    std::string currencyCode;
    bool owned = false;

    // From the catalogue.
    double usdPrice = std::numeric_limits<double>::quiet_NaN();
    std::optional<std::string> originalPrice;
    /// How much one purchase gives, such as the gems of a pack.
    std::optional<std::string> displayAmount;
    std::map<std::string, bool> vgProps;

    // From the requester.
    /// Which item is meant, when the product stands for a whole family.
    std::optional<std::string> familyItemId;
    std::map<std::string, std::string> customParams;
    PurchaseContext context;

private:
    std::string _productId;
    bool _consumable;
    bool _infoReceived = false;
    std::optional<std::string> _receipt;
};

using ProductList = std::vector<Ref<BuyableProduct>>;

}

/// The store, offers and rewards: a product restored or being bought.
namespace quarrow::GameEvent {

inline constexpr EventType<Ref<BuyableProduct>> RESTORE_EVENT{"restore_event"};
inline constexpr EventType<Ref<BuyableProduct>> REGISTER_CURRENT_PURCHASE{"register_current_purchase"};

}
