#pragma once

#include "domain/economy/MobileReward.h"
#include "domain/persistence/MobileCachable.h"

#include <deque>
#include <optional>
#include <vector>

namespace quarrow::inline domain {

/// What one sale of a store product owes the player, as the offer that sold it stood: the pack's own rewards, a good
/// that waited for the gems, the once-chance offer's period that it answers.
struct SaleTerms {
    std::string productId;
    std::vector<MobileReward> rewards;
    /// The once-chance offer's period, for a sale of that offer.
    std::optional<int> answersPeriod;
};

/// The terms of the store's sales that have not been delivered yet, saved before the store is asked: an order that
/// arrives at a later launch, or after the queue has given up waiting for it, still delivers what was sold.
class OwedSales : public MobileCachable {
public:
    /// Beyond these, the oldest terms go: sales that the store never made, such as those cut short by a kill.
    static constexpr std::size_t MOST_KEPT = 20;

    explicit OwedSales(const Ref<CacheSerizalizer>& serializer) : MobileCachable(serializer) {}

    void add(SaleTerms terms);
    /// Takes the newest terms of the product. A store sells a product again only once the last sale of it is settled,
    /// so the newest terms belong to the order that arrives; older ones are of sales that it never made.
    std::optional<SaleTerms> take(const std::string& productId);
    /// Forgets the newest terms of the product, whose sale the store has refused.
    void drop(const std::string& productId) { take(productId); }

    void init() override { _terms.clear(); }
    std::string key() const override { return "owed_sales"; }
    void fromObject(const Json& record) override;
    Json toObject() const override;

private:
    std::deque<SaleTerms> _terms;
};

}
