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
    /// The sale's own tag, which the store hands back with its order: empty in the terms of an earlier save.
    std::string tag;

    /// The gems among the rewards.
    int gems() const;
};

/// The terms of the store's sales that have not been delivered yet, saved before the store is asked: an order that
/// arrives at a later launch, or after the queue has given up waiting for it, still delivers what was sold. Each sale
/// has a tag of its own, with which the store is asked, so that each order takes the terms of its own sale, however
/// many sales of the product are open.
class OwedSales : public MobileCachable {
public:
    /// Beyond these, the oldest terms go: sales that the store never made, such as those cut short by a kill.
    static constexpr std::size_t MOST_KEPT = 20;

    explicit OwedSales(const Ref<CacheSerizalizer>& serializer) : MobileCachable(serializer) {}

    /// Keeps the terms under a new tag, which it answers.
    std::string add(SaleTerms terms);
    /// Takes the terms of the sale with that tag. An order without a tag, from a sale asked for before sales had
    /// tags, takes the newest terms of its product that have none.
    std::optional<SaleTerms> take(const std::string& productId, const std::string& tag);
    /// Forgets the terms of a sale that the store has refused, or was never asked for.
    void drop(const std::string& productId, const std::string& tag) { take(productId, tag); }

    void init() override;
    std::string key() const override { return "owed_sales"; }
    void fromObject(const Json& record) override;
    Json toObject() const override;

private:
    std::deque<SaleTerms> _terms;
    /// The number of the next tag, which the save keeps so that no two sales share one.
    std::int64_t _nextSale = 1;
};

}
