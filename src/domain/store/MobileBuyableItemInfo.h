#pragma once

#include "domain/economy/MobileReward.h"
#include "domain/store/BuyableProduct.h"

namespace quarrow::inline domain {

class ItemPrice;
class PromoData;
struct SaleAnswer;

/// What one delivery of a store order handed out, for the words of its success.
struct Delivery {
    /// The terms written for its sale, else, for an order sold without them, the catalogue's rewards.
    std::vector<MobileReward> rewards;
    /// Of those, the boosters that are kept until they unlock.
    std::vector<MobileReward> kept;
    /// The gems among the rewards, and of those the gems that the balance took.
    int gems = 0;
    int creditedGems = 0;

    /// The gems that the balance could not hold, which are kept and come in as gems are spent.
    int heldGems() const { return gems - creditedGems; }
};

/// The catalogue's record of one good. It credits its rewards when its product is delivered, and gives more gems
/// while a sale is attached.
class MobileBuyableItemInfo : public Object {
public:
    /// The fields of a row of the store product table.
    static constexpr std::string_view FIELD_TYPE = "type";
    static constexpr std::string_view FIELD_BILL = "bill";
    static constexpr std::string_view FIELD_ITEM_ID = "item_id";
    static constexpr std::string_view FIELD_PRODUCT_ID = "product_id";
    static constexpr std::string_view FIELD_CONSUMABLE = "consumable";
    static constexpr std::string_view FIELD_REWARD = "reward";
    static constexpr std::string_view FIELD_REWARDS = "rewards";
    static constexpr std::string_view FIELD_DISPLAY_AMOUNT = "display_amount";

    static constexpr int NO_BASE_AMOUNT = -1;

    struct Terms {
        int type = 0;
        std::string productId;
        bool consumable = false;
        std::vector<MobileReward> rewards;
        Ref<ItemPrice> pricing;
        std::string pricingLabel;
        /// The good is not sold for gems.
        bool bypassInGameCurrency = false;
        std::optional<std::string> displayAmount;
    };

    explicit MobileBuyableItemInfo(Terms terms);
    static Ref<MobileBuyableItemInfo> fromObject(const Json& row);
    /// The "reward" of a row or of an entry of the price table, as a list of one or none.
    static std::vector<MobileReward> mainRewardOf(const Json& row);

    const Ref<BuyableProduct>& buyableProduct() const { return _product; }
    /// The virtual-good type, for which a silent promotion's type stands in.
    int type() const { return PromoVgType != 0 ? PromoVgType : _type; }

    /// The first of the rewards.
    std::optional<MobileReward> reward() const;
    const std::vector<MobileReward>& rewards() const { return _rewards; }
    void setRewards(std::vector<MobileReward> rewards) { _rewards = std::move(rewards); }
    /// What the last delivery of the product handed out; none before one, or when it handed out nothing.
    const std::optional<Delivery>& lastDelivery() const { return _lastDelivery; }

    const Ref<ItemPrice>& pricing() const { return _pricing; }
    void setPricing(const Ref<ItemPrice>& pricing) { _pricing = pricing; }
    /// The store's price text once it is known.
    std::string pricingLabel() const { return _product->price.value_or(_pricingLabel); }
    bool bypassInGameCurrency() const { return _bypassInGameCurrency; }

    /// The attached promotion, else the one that the calendar has for now; empty for none.
    const Ref<PromoData>& promoData();
    /// A promotion with a ratio above 1 raises the amount; any other, or none, brings the plain amount back.
    void attachPromo(const Ref<PromoData>& promo);
    /// The calendar's content promotions that apply to this good now.
    std::vector<Ref<PromoData>> runningPromos() const;
    /// The amount without the attached promotion; NO_BASE_AMOUNT while none changes it.
    int mobileBaseAmount() const { return _mobileBaseAmount; }

    int PromoVgType = 0;
    /// The reference price in hundredths; not a number for a good that is sold for gems.
    double bill = std::numeric_limits<double>::quiet_NaN();
    /// The percentage printed on a gem pack.
    double mobilePromoDisplay = -1;

private:
    void construct() override;
    void credit(const SaleAnswer& answer);
    void logSale() const;
    void setAmount(int amount);

    Ref<BuyableProduct> _product;
    std::vector<MobileReward> _rewards;
    std::optional<Delivery> _lastDelivery;
    int _type;
    Ref<ItemPrice> _pricing;
    std::string _pricingLabel;
    bool _bypassInGameCurrency;
    Ref<PromoData> _promoData;
    bool _promoAttached = false;
    int _mobileBaseAmount = NO_BASE_AMOUNT;
};

using BuyableList = std::vector<Ref<MobileBuyableItemInfo>>;

}
