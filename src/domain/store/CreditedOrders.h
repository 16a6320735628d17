#pragma once

#include "domain/persistence/MobileCachable.h"
#include "domain/store/StorePurchase.h"

#include <deque>

namespace quarrow::inline domain {

/// The store's orders whose goods the player has, saved with them: an order that the store delivers again, because a
/// kill came before it heard of the credit, is confirmed and not credited twice.
class CreditedOrders : public MobileCachable {
public:
    /// The newest orders kept once confirmed; the store forgets an order soon after it is confirmed. One that is not
    /// confirmed yet is kept however many there are, since the store may still deliver it again.
    static constexpr std::size_t MOST_KEPT = 100;

    explicit CreditedOrders(const Ref<CacheSerizalizer>& serializer) : MobileCachable(serializer) {}

    bool has(const StorePurchase& order) const;
    /// Saves the order as credited, and not yet confirmed.
    void add(const StorePurchase& order);
    /// Notes that the store has been told of the order, which may then make way for newer ones.
    void confirmed(const StorePurchase& order);

    void init() override { _orders.clear(); }
    std::string key() const override { return "credited_orders"; }
    void fromObject(const Json& record) override;
    Json toObject() const override;

private:
    struct Order {
        /// Receipts can be long, so an order is kept as a digest of its product and receipt.
        std::string digest;
        bool confirmed = false;
    };

    /// Drops the oldest confirmed orders beyond the most kept.
    void trim();

    /// The oldest first.
    std::deque<Order> _orders;
};

}
