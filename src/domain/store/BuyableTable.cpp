/*
 * Files each good twice, in its type's list and under its product id, so that it can be found
 * either way.
 */
#include "domain/store/BuyableTable.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {

void BuyableTable::add(const Ref<MobileBuyableItemInfo>& good) {
    _byType[good->type()].push_back(good);
    // The good that held this id before stays in its type's list.
    _byProductId.insert_or_assign(good->buyableProduct()->productId(), good);
}

Ref<MobileBuyableItemInfo> BuyableTable::find(std::string_view productId) const {
    const auto found = _byProductId.find(productId);
    return found == _byProductId.end() ? nullptr : found->second;
}

Json BuyableTable::toObject() const {
    Json object = Json::object();
    for (const auto& [type, goods] : _byType) {
        // A type without goods still gets an empty array.
        Json& ids = object[std::to_string(type)] = Json::array();
        for (const auto& good : goods) {
            ids.push_back(good->buyableProduct()->productId());
        }
    }
    return object;
}

}
