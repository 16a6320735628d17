#pragma once

#include "domain/persistence/MobileCachable.h"
#include "domain/store/StorePurchase.h"

#include <deque>

namespace quarrow::inline domain {

/// The store's orders whose goods the player has, saved with them: an order that the store delivers again, because a
/// kill came before it heard of the credit, is confirmed and not credited twice.
class CreditedOrders : public MobileCachable {
public:
    /// The newest orders kept; the store forgets an order soon after it is confirmed.
    static constexpr std::size_t MOST_KEPT = 100;

    explicit CreditedOrders(const Ref<CacheSerizalizer>& serializer) : MobileCachable(serializer) {}

    bool has(const StorePurchase& order) const;
    /// Saves the order as credited.
    void add(const StorePurchase& order);

    void init() override { _orders.clear(); }
    std::string key() const override { return "credited_orders"; }
    void fromObject(const Json& record) override;
    Json toObject() const override;

private:
    /// Receipts can be long, so an order is kept as a digest of its product and receipt.
    std::deque<std::string> _orders;
};

}
