#pragma once

#include "domain/store/CanvasBuyableModule.h"

namespace quarrow::inline domain {

/// The catalogue that the game sees: the goods sold for gems first, then its own, which the store sells for money.
class MobileBuyableMobule final : public SyncModuleBase, public IBuyableModule {
public:
    /// The lists of the product table.
    static constexpr std::string_view FIELD_IOS = "ios";
    static constexpr std::string_view FIELD_IPHONE = "ios_smart";
    static constexpr std::string_view FIELD_ANDROID = "android";
    static constexpr std::string_view FIELD_ANDROID_PHONE = "android_smart";

    explicit MobileBuyableMobule(const Ref<CanvasBuyableModule>& virtualGoods);

    /// Reads this platform's products and registers them with the BuyController.
    void initialize(const Json& data) override;
    Json value() const override;

    BuyableList getBuyableInfos(int virtualGoodType) const override;
    Ref<MobileBuyableItemInfo> getBuyableInfoByProductId(std::string_view productId) const override;
    void getProductsFromStore() override;
    void getPurchasesFromStore() override;
    void refreshModulePromo() override;
    EventDispatcher& events() override { return *this; }

private:
    void add(const Ref<MobileBuyableItemInfo>& good);
    void onInfoReceived(Event& event);
    void onInfoError();
    void announceProducts();

    Ref<CanvasBuyableModule> _virtualGoods;
    BuyableTable _table;
    BuyableList _goods;
    ProductList _awaitingInfo;
};

}
