#pragma once

#include "platform/events/EventDispatcher.h"

#include <optional>

namespace quarrow::inline platform {

/// What the device's store sends, each with one optional text.
namespace StoreEvent {
using Text = std::optional<std::string>;

inline constexpr EventType<Text> PURCHASE_ENABLED{"PURCHASE_ENABLED"};
inline constexpr EventType<Text> PURCHASE_DISABLED{"PURCHASE_DISABLED"};
/// {"details": {ID: {"price", "value", "price_amount_micros", "price_currency_code", "title", "description"}}}
inline constexpr EventType<Text> PRODUCT_INFO_RECEIVED{"PRODUCT_INFO_RECEIVED"};
inline constexpr EventType<Text> PRODUCT_INFO_ERROR{"PRODUCT_INFO_ERROR"};
/// {"productId", "receipt", "tag"}: the tag that the purchase was asked with, when it had one.
inline constexpr EventType<Text> PURCHASE_SUCCESSFUL{"PURCHASE_SUCCESSFUL"};
/// {"productId", "tag", "reason"}, or a plain text from a store that does not say which purchase it refuses.
inline constexpr EventType<Text> PURCHASE_ERROR{"PURCHASE_ERROR"};
/// {"purchases": [{"productId", "receipt", "tag"}]}
inline constexpr EventType<Text> RESTORE_INFO_RECEIVED{"RESTORE_INFO_RECEIVED"};
/// The id of a product that the player owns for ever.
inline constexpr EventType<Text> TRANSACTION_RESTORED{"TRANSACTION_RESTORED"};
}

/// The device's store. Every answer is a later event.
class StoreService : public EventDispatcher {
public:
    /// The SandboxStore, unless another store has been installed in the Runtime.
    static StoreService& instance();

    virtual void init(const std::string& key, bool debug) = 0;
    virtual void getProductsInfo(const std::vector<std::string>& productIds) = 0;
    /// The tag is the game's own: the store hands it back with the order, or the refusal, of this purchase.
    virtual void makePurchase(const std::string& productId, const std::string& tag) = 0;
    /// Confirms a delivered purchase, named by the JSON text of its receipt. Until then every restore lists it.
    virtual void removePurchaseFromQueue(const std::string& productId, const std::string& receipt) = 0;

    /// Restores past transactions.
    virtual void restoreTransactions() = 0;
    /// The restore that also checks for stalled transactions.
    virtual void restoreWithStalledCheck() = 0;
    /// Lists the purchases that are not confirmed yet, if there are any.
    virtual void fetchOwnedProducts() = 0;
};

}
