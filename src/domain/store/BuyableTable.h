#pragma once

#include "domain/store/MobileBuyableItemInfo.h"

namespace quarrow::inline domain {

/// Goods by virtual-good type and by product id.
class BuyableTable {
public:
    /// Gives the type an empty list, in place of any earlier one.
    void startType(int type) { _byType[type].clear(); }
    /// A later good takes over its product id.
    void add(const Ref<MobileBuyableItemInfo>& good);

    bool hasType(int type) const { return _byType.contains(type); }
    BuyableList ofType(int type) const { return hasType(type) ? _byType.at(type) : BuyableList(); }
    Ref<MobileBuyableItemInfo> find(std::string_view productId) const;
    /// The product ids of each type.
    Json toObject() const;

private:
    std::map<int, BuyableList> _byType;
    std::map<std::string, Ref<MobileBuyableItemInfo>, std::less<>> _byProductId;
};

}
