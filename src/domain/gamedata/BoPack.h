/*
 * Models packs of rewards with a price, and the tables that hold them. Both tables load through
 * `BoPacks::initialize` and differ in the game data field they read.
 */
#pragma once

#include "domain/economy/CurrencyPrice.h"
#include "domain/economy/MobileReward.h"
#include "domain/gamedata/IStaticDataModule.h"
#include "domain/gamedata/RecordTable.h"
#include "platform/core/Object.h"

namespace quarrow::inline domain {

/// Rewards that are sold or given together.
class BoPack : public Object {
public:
    explicit BoPack(const Json& record);

    [[nodiscard]] int id() const { return _id; }
    [[nodiscard]] const std::string& packName() const { return _packName; }
    [[nodiscard]] int category() const { return _category; }
    [[nodiscard]] const std::vector<MobileReward>& rewards() const { return _rewards; }
    [[nodiscard]] const CurrencyPrice& currencyPrice() const { return _currencyPrice; }

private:
    int _id;
    std::string _packName;
    int _category;
    std::vector<MobileReward> _rewards;
    // Stays default-constructed when the record has no pricing or its text can't be parsed.
    CurrencyPrice _currencyPrice;
};

class BoPacks : public IStaticDataModule {
public:
    [[nodiscard]] std::string_view field() const override { return "premium_packs"; }
    void initialize(const Json& value) override;

    [[nodiscard]] const std::vector<Ref<BoPack>>& packs() const { return _packs.all(); }
    [[nodiscard]] Ref<BoPack> getPackById(int id) const { return _packs.find(id); }

private:
    RecordTable<BoPack> _packs;
};

// The inherited `initialize` asks the virtual `field()` for its key, so overriding the name is
// enough to fill a separate table with other records.
class BoRewardPacks : public BoPacks {
public:
    [[nodiscard]] std::string_view field() const override { return "reward_packs"; }
};

}
