#pragma once

#include "domain/store/BuyableTable.h"
#include "domain/store/IBuyableModule.h"
#include "domain/store/SyncModuleBase.h"

namespace quarrow::inline domain {

/// The goods that are sold for gems: boosters, lives, continues and unlocks.
class CanvasBuyableModule final : public SyncModuleBase, public IBuyableModule {
public:
    CanvasBuyableModule() : SyncModuleBase("virtual_goods") {}

    /// Takes the price table itself, or an object that has its text in the module's field.
    void initialize(const Json& data) override;
    Json value() const override;

    /// True also for a type that is listed without goods.
    bool hasType(int virtualGoodType) const { return _goods.hasType(virtualGoodType); }
    BuyableList getBuyableInfos(int virtualGoodType) const override { return _goods.ofType(virtualGoodType); }
    Ref<MobileBuyableItemInfo> getBuyableInfoByProductId(std::string_view id) const override { return _goods.find(id); }
    void getProductsFromStore() override {}
    void getPurchasesFromStore() override {}
    void refreshModulePromo() override {}
    EventDispatcher& events() override { return *this; }

private:
    void readTable(const Json& table);

    BuyableTable _goods;
};

}
